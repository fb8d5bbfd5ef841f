#pragma once

#include "JsonReader.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace QuillfernKit {

// One job on the server as its upload and status replies describe it, the
// members every kind of job has; a kind's record adds the addresses of its
// results. Model is the kind's model record.
template <typename Model> struct JobInfo
{
    qint64 id = 0;
    bool is_downloadable = false;
    qint64 expire_in = 0;
    qint64 progress_percentage = 0;
    qint64 conversion_status = 0;
    qint64 in_queue = 0;
    std::optional<QString> user_feedback;
    Model ml_model;
    QString created_at;

protected:
    // Decodes an Info record; readResults reads the kind's own members, which
    // come right after "id".
    template <typename Info, typename ReadResults>
    static std::optional<Info> decode(const QJsonValue &value, QString *error,
                                      ReadResults readResults)
    {
        JsonReader reader(value);
        Info info;
        info.id = reader.requiredInt64(QStringLiteral("id"));
        readResults(reader, info);
        info.is_downloadable = reader.requiredBool(QStringLiteral("is_downloadable"));
        info.expire_in = reader.requiredInt64(QStringLiteral("expire_in"));
        info.progress_percentage = reader.requiredInt64(QStringLiteral("progress_percentage"));
        info.conversion_status = reader.requiredInt64(QStringLiteral("conversion_status"));
        info.in_queue = reader.requiredInt64(QStringLiteral("in_queue"));
        info.user_feedback = reader.optionalString(QStringLiteral("user_feedback"));
        const QJsonValue model = reader.requiredValue(QStringLiteral("ml_model"));
        info.created_at = reader.requiredString(QStringLiteral("created_at"));
        if (reader.ok()) {
            QString reason;
            if (auto decoded = Model::fromJson(model, &reason)) {
                info.ml_model = *decoded;
            } else {
                reader.fail(QStringLiteral("ml_model: ") + reason);
            }
        }
        if (!reader.finish(error)) {
            return std::nullopt;
        }
        return info;
    }
};

} // namespace QuillfernKit
