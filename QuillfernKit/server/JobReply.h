#pragma once

#include "JsonReader.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace QuillfernKit {

// The server's reply to an accepted upload, the members every kind of job
// has; a kind's record adds the list of its jobs.
struct JobReply
{
    qint64 id = 0;
    QString input_audio;
    QString original_file_name;
    QString duration;
    std::optional<QString> access_token;

protected:
    void read(JsonReader &reader);

    // Reads the list under key into infos; one element that fails to decode
    // fails the whole reply.
    template <typename Info>
    static void readList(JsonReader &reader, const QString &key, QList<Info> &infos)
    {
        const QJsonValue list = reader.requiredValue(key);
        if (!reader.ok()) {
            return;
        }
        if (!list.isArray()) {
            reader.fail(QStringLiteral("member \"%1\" is not a list").arg(key));
            return;
        }
        const QJsonArray array = list.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            QString reason;
            const auto info = Info::fromJson(array.at(i), &reason);
            if (!info) {
                reader.fail(QStringLiteral("%1[%2]: %3").arg(key).arg(i).arg(reason));
                return;
            }
            infos.append(*info);
        }
    }
};

} // namespace QuillfernKit
