#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

namespace QuillfernKit {

// Body of an upload the server rejected.
struct UploadErrorModel
{
    QString message;

    static std::optional<UploadErrorModel> fromJson(const QJsonValue &value,
                                                    QString *error = nullptr);
};

} // namespace QuillfernKit
