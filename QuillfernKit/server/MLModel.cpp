#include "MLModel.h"

namespace QuillfernKit {

std::optional<MLModel> MLModel::fromJson(const QJsonValue &value, QString *error)
{
    JsonReader reader(value);
    MLModel model;
    model.read(reader);
    model.denoising_time_factor = reader.optionalString(QStringLiteral("denoising_time_factor"));
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return model;
}

} // namespace QuillfernKit
