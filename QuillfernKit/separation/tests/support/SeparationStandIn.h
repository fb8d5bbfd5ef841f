#pragma once

#include "ProcessingServerProcess.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace SeparationTest {

// The stand-in processing server for one test, with a guest token, the
// separation control endpoint and the server's address exported for the
// job's URLConfig.
class SeparationStandIn
{
public:
    SeparationStandIn();
    ~SeparationStandIn();

    const QString &token() const { return m_token; }
    QString baseUrl() const;
    // Queues canned replies: {"uploadReplies": [...], "statusReplies": [...]}.
    void queue(const QJsonObject &replies);
    void setFault(const QString &endpoint,
                  const TarnwickTest::ProcessingServerProcess::FaultSettings &fault);
    qsizetype requestCount(const QString &endpoint) const;
    QJsonArray requestsTo(const QString &endpoint) const;
    void stop();

private:
    QByteArray post(const std::string &path, const QByteArray &body,
                    const std::multimap<std::string, std::string> &headers) const;

    TarnwickTest::ProcessingServerProcess m_server;
    QString m_token;
};

} // namespace SeparationTest
