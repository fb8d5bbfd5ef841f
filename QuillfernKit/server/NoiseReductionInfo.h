#pragma once

#include "JobInfo.h"
#include "MLModel.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace QuillfernKit {

// One noise-reduction result: an element of an upload reply and the whole
// body of a status reply.
struct NoiseReductionInfo : JobInfo<MLModel>
{
    std::optional<QString> output_audio;

    static std::optional<NoiseReductionInfo> fromJson(const QJsonValue &value,
                                                      QString *error = nullptr);
};

} // namespace QuillfernKit
