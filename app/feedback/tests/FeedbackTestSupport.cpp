#include "FeedbackTestSupport.h"

#include <HostedServices.h>

namespace TarnwickFeedbackTest {

using TarnwickPlatform::HostedServices;

QDateTime fifthOfSeptember()
{
    return {QDate(2026, 9, 5), QTime(9, 41, 5)};
}

Tarnwick::FeedbackRecordWriter::Sources fixedSources(const QDateTime &moment, const QLocale &locale)
{
    Tarnwick::FeedbackRecordWriter::Sources sources;
    sources.now = [moment] { return moment; };
    sources.locale = locale;
    sources.appVersion = QStringLiteral("1.4.2");
    sources.buildNumber = QStringLiteral("37");
    sources.deviceIdentifier = [] { return device; };
    return sources;
}

QJsonValue valueAt(const TarnwickTest::ProcessingServerProcess &server, const QStringList &path)
{
    QJsonValue value = server.database();
    for (const QString &node : path) {
        value = value.toObject().value(node);
    }
    return value;
}

DatabaseUnderTest::DatabaseUnderTest()
{
    m_server.start();
    qputenv(HostedServices::realtimeDatabaseURLVariable,
            m_server.baseUrl().toString().toUtf8() + "/rtdb");
}

DatabaseUnderTest::~DatabaseUnderTest()
{
    qunsetenv(HostedServices::realtimeDatabaseURLVariable);
}

} // namespace TarnwickFeedbackTest
