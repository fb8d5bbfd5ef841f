#pragma once

#include "JobReply.h"
#include "NoiseReductionInfo.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace QuillfernKit {

// The server's reply to a noise-reduction upload.
struct ResponseModel : JobReply
{
    QList<NoiseReductionInfo> noise_reduction_infos;

    // One element that fails to decode fails the whole reply.
    static std::optional<ResponseModel> fromJson(const QJsonValue &value, QString *error = nullptr);
};

} // namespace QuillfernKit
