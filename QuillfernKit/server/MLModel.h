#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

namespace QuillfernKit {

// The processing model that produced a result.
struct MLModel
{
    qint64 id = 0;
    QString title;
    QString short_description;
    bool is_beta = false;
    std::optional<QString> denoising_time_factor;

    static std::optional<MLModel> fromJson(const QJsonValue &value, QString *error = nullptr);
};

} // namespace QuillfernKit
