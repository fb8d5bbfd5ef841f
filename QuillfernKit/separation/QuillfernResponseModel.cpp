#include "QuillfernResponseModel.h"

#include "JsonReader.h"

#include <QJsonArray>

namespace QuillfernKit {

namespace {

void readInfos(JsonReader &reader, const QJsonValue &list, QList<TarnwickInfoModel> &infos)
{
    if (!reader.ok()) {
        return;
    }
    if (!list.isArray()) {
        reader.fail(QStringLiteral("member \"tarnwick_infos\" is not a list"));
        return;
    }
    const QJsonArray array = list.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        QString reason;
        const auto info = TarnwickInfoModel::fromJson(array.at(i), &reason);
        if (!info) {
            reader.fail(QStringLiteral("tarnwick_infos[%1]: %2").arg(i).arg(reason));
            return;
        }
        infos.append(*info);
    }
}

} // namespace

std::optional<QuillfernResponseModel> QuillfernResponseModel::fromJson(const QJsonValue &value,
                                                                       QString *error)
{
    JsonReader reader(value);
    QuillfernResponseModel model;
    model.id = reader.requiredInt64(QStringLiteral("id"));
    model.input_audio = reader.requiredString(QStringLiteral("input_audio"));
    model.original_file_name = reader.requiredString(QStringLiteral("original_file_name"));
    model.duration = reader.requiredString(QStringLiteral("duration"));
    model.access_token = reader.optionalString(QStringLiteral("access_token"));
    readInfos(reader, reader.requiredValue(QStringLiteral("tarnwick_infos")), model.tarnwick_infos);
    if (!reader.finish(error)) {
        return std::nullopt;
    }
    return model;
}

} // namespace QuillfernKit
