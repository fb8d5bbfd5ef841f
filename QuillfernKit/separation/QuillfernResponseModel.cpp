#include "QuillfernResponseModel.h"

namespace QuillfernKit {

std::optional<QuillfernResponseModel> QuillfernResponseModel::fromJson(const QJsonValue &value,
                                                                       QString *error)
{
    JsonReader reader(value);
    QuillfernResponseModel model;
    model.read(reader);
    readList(reader, QStringLiteral("tarnwick_infos"), model.tarnwick_infos);
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return model;
}

} // namespace QuillfernKit
