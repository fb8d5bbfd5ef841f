#include "LoginResponse.h"

#include "JsonReader.h"

namespace QuillfernKit {

std::optional<LoginResponse> LoginResponse::fromJson(const QJsonValue &value, QString *error)
{
    JsonReader reader(value);
    LoginResponse response{reader.requiredString(QStringLiteral("key"))};
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return response;
}

} // namespace QuillfernKit
