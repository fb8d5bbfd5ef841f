#include "ResponseModel.h"

namespace QuillfernKit {

std::optional<ResponseModel> ResponseModel::fromJson(const QJsonValue &value, QString *error)
{
    JsonReader reader(value);
    ResponseModel response;
    response.read(reader);
    readList(reader, QStringLiteral("noise_reduction_infos"), response.noise_reduction_infos);
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return response;
}

} // namespace QuillfernKit
