#pragma once

#include "QuillfernMLModel.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace QuillfernKit {

// One separation on the server: the body of a status reply and each element
// of an upload reply's list. The stem addresses are not checked here.
struct TarnwickInfoModel
{
    qint64 id = 0;
    std::optional<QString> output_vocal_audio;
    std::optional<QString> output_instrument_audio;
    bool is_downloadable = false;
    qint64 expire_in = 0;
    qint64 progress_percentage = 0;
    qint64 conversion_status = 0;
    qint64 in_queue = 0;
    std::optional<QString> user_feedback;
    QuillfernMLModel ml_model;
    QString created_at;

    static std::optional<TarnwickInfoModel> fromJson(const QJsonValue &value,
                                                     QString *error = nullptr);
};

} // namespace QuillfernKit
