#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

namespace QuillfernKit {

// The server's description of the model that separated a song.
struct QuillfernMLModel
{
    qint64 id = 0;
    QString title;
    QString short_description;
    bool is_beta = false;

    static std::optional<QuillfernMLModel> fromJson(const QJsonValue &value,
                                                    QString *error = nullptr);
};

} // namespace QuillfernKit
