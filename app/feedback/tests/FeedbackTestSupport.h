#pragma once

#include "FeedbackRecordWriter.h"
#include "ProcessingServerProcess.h"

#include <QJsonValue>
#include <QStringList>

namespace TarnwickFeedbackTest {

// 5 September 2026, 09:41:05 local time.
QDateTime fifthOfSeptember();
inline const QString device = QStringLiteral("0F6B7C1E-2D3A-4B5C-8D9E-0A1B2C3D4E5F");

// Version 1.4.2, build 37, the device above, a clock stopped at the moment.
Tarnwick::FeedbackRecordWriter::Sources fixedSources(const QDateTime &moment,
                                                     const QLocale &locale = QLocale::c());

// The value at the nodes of the stand-in's database, or undefined.
QJsonValue valueAt(const TarnwickTest::ProcessingServerProcess &server, const QStringList &path);

// The stand-in as the realtime database (TARNWICK_REALTIME_DATABASE_URL)
// while it lives.
class DatabaseUnderTest
{
public:
    DatabaseUnderTest();
    ~DatabaseUnderTest();
    DatabaseUnderTest(const DatabaseUnderTest &) = delete;
    DatabaseUnderTest &operator=(const DatabaseUnderTest &) = delete;

    TarnwickTest::ProcessingServerProcess &server() { return m_server; }

private:
    TarnwickTest::ProcessingServerProcess m_server;
};

} // namespace TarnwickFeedbackTest
