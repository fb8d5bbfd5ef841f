#include "MLModel.h"

#include "JsonReader.h"

namespace QuillfernKit {

std::optional<MLModel> MLModel::fromJson(const QJsonValue &value, QString *error)
{
    JsonReader reader(value);
    MLModel model;
    model.id = reader.requiredInt64(QStringLiteral("id"));
    model.title = reader.requiredString(QStringLiteral("title"));
    model.short_description = reader.requiredString(QStringLiteral("short_description"));
    model.is_beta = reader.requiredBool(QStringLiteral("is_beta"));
    model.denoising_time_factor = reader.optionalString(QStringLiteral("denoising_time_factor"));
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return model;
}

} // namespace QuillfernKit
