#include "QuillfernMLModel.h"

namespace QuillfernKit {

std::optional<QuillfernMLModel> QuillfernMLModel::fromJson(const QJsonValue &value, QString *error)
{
    JsonReader reader(value);
    QuillfernMLModel model;
    model.read(reader);
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return model;
}

} // namespace QuillfernKit
