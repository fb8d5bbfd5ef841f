#include "UploadErrorModel.h"

#include "JsonReader.h"

namespace QuillfernKit {

std::optional<UploadErrorModel> UploadErrorModel::fromJson(const QJsonValue &value, QString *error)
{
    JsonReader reader(value);
    UploadErrorModel model{reader.requiredString(QStringLiteral("message"))};
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return model;
}

} // namespace QuillfernKit
