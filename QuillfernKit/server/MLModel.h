#pragma once

#include "ProcessingModel.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace QuillfernKit {

// The processing model that produced a noise-reduction result.
struct MLModel : ProcessingModel
{
    std::optional<QString> denoising_time_factor;

    static std::optional<MLModel> fromJson(const QJsonValue &value, QString *error = nullptr);
};

} // namespace QuillfernKit
