#pragma once

#include "MLModel.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace QuillfernKit {

// One noise-reduction result: an element of an upload reply and the whole
// body of a status reply.
struct NoiseReductionInfo
{
    qint64 id = 0;
    std::optional<QString> output_audio;
    bool is_downloadable = false;
    qint64 expire_in = 0;
    qint64 progress_percentage = 0;
    qint64 conversion_status = 0;
    qint64 in_queue = 0;
    std::optional<QString> user_feedback;
    MLModel ml_model;
    QString created_at;

    static std::optional<NoiseReductionInfo> fromJson(const QJsonValue &value,
                                                      QString *error = nullptr);
};

} // namespace QuillfernKit
