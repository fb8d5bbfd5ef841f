#include "NoiseReductionInfo.h"

#include "JsonReader.h"

namespace QuillfernKit {

std::optional<NoiseReductionInfo> NoiseReductionInfo::fromJson(const QJsonValue &value,
                                                               QString *error)
{
    JsonReader reader(value);
    NoiseReductionInfo info;
    info.id = reader.requiredInt64(QStringLiteral("id"));
    info.output_audio = reader.optionalString(QStringLiteral("output_audio"));
    info.is_downloadable = reader.requiredBool(QStringLiteral("is_downloadable"));
    info.expire_in = reader.requiredInt64(QStringLiteral("expire_in"));
    info.progress_percentage = reader.requiredInt64(QStringLiteral("progress_percentage"));
    info.conversion_status = reader.requiredInt64(QStringLiteral("conversion_status"));
    info.in_queue = reader.requiredInt64(QStringLiteral("in_queue"));
    info.user_feedback = reader.optionalString(QStringLiteral("user_feedback"));
    const QJsonValue model = reader.requiredValue(QStringLiteral("ml_model"));
    info.created_at = reader.requiredString(QStringLiteral("created_at"));
    if (reader.ok()) {
        QString reason;
        if (auto decoded = MLModel::fromJson(model, &reason)) {
            info.ml_model = *decoded;
        } else {
            reader.fail(QStringLiteral("ml_model: ") + reason);
        }
    }
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return info;
}

} // namespace QuillfernKit
