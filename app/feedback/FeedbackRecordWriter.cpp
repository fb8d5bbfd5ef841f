#include "FeedbackRecordWriter.h"

#include "Bundle.h"
#include "DeviceIdentifier.h"
#include "RealtimeDatabaseClient.h"

namespace Tarnwick {

namespace {

bool becomesUnderscore(QChar c)
{
    static const QString replaced = QStringLiteral(" .#$[]/\\");
    return replaced.contains(c) || c.category() == QChar::Other_Control;
}

// A time format without its time-zone fields ("t"), outside quoted text.
QString withoutZone(const QString &format)
{
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        }
        if (quoted || c != QLatin1Char('t')) {
            kept += c;
        }
    }
    return kept.simplified();
}

} // namespace

FeedbackRecordWriter::Sources FeedbackRecordWriter::programSources()
{
    Sources sources;
    sources.appVersion = Bundle::appVersion();
    sources.buildNumber = Bundle::buildNumber();
    sources.deviceIdentifier = [] {
        return TarnwickPlatform::DeviceIdentifier::vendorIdentifier();
    };
    return sources;
}

FeedbackRecordWriter &FeedbackRecordWriter::shared()
{
    static FeedbackRecordWriter writer(TarnwickPlatform::RealtimeDatabaseClient::shared(),
                                       programSources());
    return writer;
}

FeedbackRecordWriter::FeedbackRecordWriter(TarnwickPlatform::RealtimeDatabaseClient &client,
                                           Sources sources)
    : m_client(client), m_sources(std::move(sources))
{
}

QJsonObject FeedbackRecordWriter::makeRecord(const QString &message, int rating)
{
    return {{QStringLiteral("Rating"), QString::number(rating)},
            {QStringLiteral("Message"), message}};
}

void FeedbackRecordWriter::save(const QJsonObject &record, FeedbackNodeKind kind,
                                const std::function<void(bool)> &completion) const
{
    m_client.setValue(path(kind, m_sources.now()), record, completion);
}

QStringList FeedbackRecordWriter::path(FeedbackNodeKind kind, const QDateTime &moment) const
{
    const QString device = m_sources.deviceIdentifier ? m_sources.deviceIdentifier() : QString();
    return feedbackNodeReference(kind)
           << sanitiseNode(versionNode(m_sources.appVersion, m_sources.buildNumber))
           << sanitiseNode(dateNode(moment)) << sanitiseNode(device)
           << sanitiseNode(timeNode(moment, m_sources.locale));
}

QString FeedbackRecordWriter::sanitiseNode(const QString &node)
{
    if (node.isEmpty()) {
        return QStringLiteral("EmptyNode");
    }
    QString sanitised = node;
    for (QChar &c : sanitised) {
        if (becomesUnderscore(c)) {
            c = QLatin1Char('_');
        }
    }
    return sanitised;
}

QString FeedbackRecordWriter::dateNode(const QDateTime &moment)
{
    return moment.date()
        .toString(QStringLiteral("MM/dd/yyyy"))
        .replace(QLatin1Char('/'), QLatin1Char('-'));
}

QString FeedbackRecordWriter::versionNode(const std::optional<QString> &appVersion,
                                          const std::optional<QString> &buildNumber)
{
    return appVersion.value_or(QStringLiteral("-1.-1.-1")) + QLatin1Char('(') +
           buildNumber.value_or(QStringLiteral("-1")) + QLatin1Char(')');
}

QString FeedbackRecordWriter::timeNode(const QDateTime &moment, const QLocale &locale)
{
    return locale.toString(moment.time(), withoutZone(locale.timeFormat(QLocale::LongFormat)));
}

} // namespace Tarnwick
