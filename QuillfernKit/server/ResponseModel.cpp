#include "ResponseModel.h"

#include "JsonReader.h"

#include <QJsonArray>

namespace QuillfernKit {

std::optional<ResponseModel> ResponseModel::fromJson(const QJsonValue &value, QString *error)
{
    JsonReader reader(value);
    ResponseModel response;
    response.id = reader.requiredInt64(QStringLiteral("id"));
    response.input_audio = reader.requiredString(QStringLiteral("input_audio"));
    response.original_file_name = reader.requiredString(QStringLiteral("original_file_name"));
    response.duration = reader.requiredString(QStringLiteral("duration"));
    response.access_token = reader.optionalString(QStringLiteral("access_token"));
    const QJsonValue infos = reader.requiredValue(QStringLiteral("noise_reduction_infos"));
    if (reader.ok() && !infos.isArray()) {
        reader.fail(QStringLiteral("member \"noise_reduction_infos\" is not a list"));
    }
    const QJsonArray elements = infos.toArray();
    for (qsizetype i = 0; reader.ok() && i < elements.size(); ++i) {
        QString reason;
        if (auto info = NoiseReductionInfo::fromJson(elements.at(i), &reason)) {
            response.noise_reduction_infos.append(*info);
        } else {
            reader.fail(QStringLiteral("noise_reduction_infos[%1]: %2").arg(i).arg(reason));
        }
    }
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return response;
}

} // namespace QuillfernKit
