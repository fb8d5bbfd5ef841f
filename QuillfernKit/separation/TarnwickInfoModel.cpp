#include "TarnwickInfoModel.h"

#include "JsonReader.h"

namespace QuillfernKit {

std::optional<TarnwickInfoModel> TarnwickInfoModel::fromJson(const QJsonValue &value,
                                                             QString *error)
{
    JsonReader reader(value);
    TarnwickInfoModel model;
    model.id = reader.requiredInt64(QStringLiteral("id"));
    model.output_vocal_audio = reader.optionalString(QStringLiteral("output_vocal_audio"));
    model.output_instrument_audio =
        reader.optionalString(QStringLiteral("output_instrument_audio"));
    model.is_downloadable = reader.requiredBool(QStringLiteral("is_downloadable"));
    model.expire_in = reader.requiredInt64(QStringLiteral("expire_in"));
    model.progress_percentage = reader.requiredInt64(QStringLiteral("progress_percentage"));
    model.conversion_status = reader.requiredInt64(QStringLiteral("conversion_status"));
    model.in_queue = reader.requiredInt64(QStringLiteral("in_queue"));
    model.user_feedback = reader.optionalString(QStringLiteral("user_feedback"));
    const QJsonValue mlModel = reader.requiredValue(QStringLiteral("ml_model"));
    model.created_at = reader.requiredString(QStringLiteral("created_at"));
    if (reader.ok()) {
        QString reason;
        const auto decoded = QuillfernMLModel::fromJson(mlModel, &reason);
        if (!decoded) {
            reader.fail(QStringLiteral("ml_model: ") + reason);
        } else {
            model.ml_model = *decoded;
        }
    }
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return model;
}

} // namespace QuillfernKit
