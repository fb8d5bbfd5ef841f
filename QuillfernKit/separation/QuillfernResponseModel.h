#pragma once

#include "TarnwickInfoModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace QuillfernKit {

// The server's reply to an accepted separation upload.
struct QuillfernResponseModel
{
    qint64 id = 0;
    QString input_audio;
    QString original_file_name;
    QString duration;
    std::optional<QString> access_token;
    QList<TarnwickInfoModel> tarnwick_infos;

    // One element that fails to decode fails the whole reply.
    static std::optional<QuillfernResponseModel> fromJson(const QJsonValue &value,
                                                          QString *error = nullptr);
};

} // namespace QuillfernKit
