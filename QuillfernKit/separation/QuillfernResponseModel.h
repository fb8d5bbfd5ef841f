#pragma once

#include "JobReply.h"
#include "TarnwickInfoModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace QuillfernKit {

// The server's reply to an accepted separation upload.
struct QuillfernResponseModel : JobReply
{
    QList<TarnwickInfoModel> tarnwick_infos;

    // One element that fails to decode fails the whole reply.
    static std::optional<QuillfernResponseModel> fromJson(const QJsonValue &value,
                                                          QString *error = nullptr);
};

} // namespace QuillfernKit
