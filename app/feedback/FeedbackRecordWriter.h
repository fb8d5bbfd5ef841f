#pragma once

#include "FeedbackNodeKind.h"

#include <QDateTime>
#include <QJsonObject>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace TarnwickPlatform {
class RealtimeDatabaseClient;
}

namespace Tarnwick {

// Files feedback records in the realtime database: one record, a rating and
// a message, per write, at
//     iOS_release/<kind>/<version(build)>/<MM-dd-yyyy>/<device>/<time>
// with every node below the kind made safe to be one level of its own. The
// moment of the write is read once, so the date and the time always agree.
// A write is not awaited. Main thread.
class FeedbackRecordWriter
{
public:
    // What the nodes are made from; the program's own by default.
    struct Sources
    {
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        QLocale locale;
        std::optional<QString> appVersion;
        std::optional<QString> buildNumber;
        std::function<QString()> deviceIdentifier;
    };

    // The program's clock, locale, version and installation identifier.
    static Sources programSources();
    // Over the shared database client and the program's sources.
    static FeedbackRecordWriter &shared();

    FeedbackRecordWriter(TarnwickPlatform::RealtimeDatabaseClient &client, Sources sources);

    // {"Rating": the rating's decimal text, "Message": the message}.
    static QJsonObject makeRecord(const QString &message, int rating);
    // Writes the record at the path of this moment. The completion, when
    // given, hears whether the database took it.
    void save(const QJsonObject &record, FeedbackNodeKind kind,
              const std::function<void(bool)> &completion = {}) const;
    // The nodes from the root for a record written at that moment.
    QStringList path(FeedbackNodeKind kind, const QDateTime &moment) const;

    // Spaces, ".", "#", "$", "[", "]", "/", "\" and control characters
    // become "_"; an empty node is "EmptyNode".
    static QString sanitiseNode(const QString &node);
    static QString dateNode(const QDateTime &moment);
    static QString versionNode(const std::optional<QString> &appVersion,
                               const std::optional<QString> &buildNumber);
    // The locale's long time format without its time zone: the time with
    // hours, minutes and seconds as the user's locale writes them.
    static QString timeNode(const QDateTime &moment, const QLocale &locale);

private:
    TarnwickPlatform::RealtimeDatabaseClient &m_client;
    Sources m_sources;
};

} // namespace Tarnwick
