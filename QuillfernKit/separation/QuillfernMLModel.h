#pragma once

#include "ProcessingModel.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace QuillfernKit {

// The server's description of the model that separated a song.
struct QuillfernMLModel : ProcessingModel
{
    static std::optional<QuillfernMLModel> fromJson(const QJsonValue &value,
                                                    QString *error = nullptr);
};

} // namespace QuillfernKit
