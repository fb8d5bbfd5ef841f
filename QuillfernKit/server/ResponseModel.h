#pragma once

#include "NoiseReductionInfo.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace QuillfernKit {

// The server's reply to a noise-reduction upload.
struct ResponseModel
{
    qint64 id = 0;
    QString input_audio;
    QString original_file_name;
    QString duration;
    std::optional<QString> access_token;
    QList<NoiseReductionInfo> noise_reduction_infos;

    // One element that fails to decode fails the whole reply.
    static std::optional<ResponseModel> fromJson(const QJsonValue &value, QString *error = nullptr);
};

} // namespace QuillfernKit
