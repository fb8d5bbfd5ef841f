#include "QuillfernMLModel.h"

#include "JsonReader.h"

namespace QuillfernKit {

std::optional<QuillfernMLModel> QuillfernMLModel::fromJson(const QJsonValue &value, QString *error)
{
    JsonReader reader(value);
    QuillfernMLModel model;
    model.id = reader.requiredInt64(QStringLiteral("id"));
    model.title = reader.requiredString(QStringLiteral("title"));
    model.short_description = reader.requiredString(QStringLiteral("short_description"));
    model.is_beta = reader.requiredBool(QStringLiteral("is_beta"));
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return model;
}

} // namespace QuillfernKit
