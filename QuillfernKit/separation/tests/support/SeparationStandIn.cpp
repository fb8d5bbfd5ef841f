#include "SeparationStandIn.h"

#include <httplib.h>

#include <QJsonDocument>

#include <stdexcept>

namespace SeparationTest {

SeparationStandIn::SeparationStandIn()
{
    m_server.start();
    qputenv("TARNWICK_SERVER_URL", baseUrl().toUtf8());
    const QByteArray reply = post(
        "/accounts/v1/login/guest/", "{}",
        {{"App-End-Secret", TarnwickTest::ProcessingServerProcess::clientSecret().toStdString()}});
    m_token = QJsonDocument::fromJson(reply).object().value("key").toString();
    if (m_token.isEmpty()) {
        throw std::runtime_error("the stand-in server gave no guest token");
    }
}

SeparationStandIn::~SeparationStandIn()
{
    qunsetenv("TARNWICK_SERVER_URL");
}

QString SeparationStandIn::baseUrl() const
{
    return m_server.baseUrl().toString();
}

QByteArray SeparationStandIn::post(const std::string &path, const QByteArray &body,
                                   const std::multimap<std::string, std::string> &headers) const
{
    httplib::Client client("127.0.0.1", m_server.port());
    httplib::Headers sent(headers.begin(), headers.end());
    const auto result = client.Post(path, sent, body.toStdString(), "application/json");
    if (!result || result->status != 200) {
        throw std::runtime_error("the stand-in server refused " + path);
    }
    return QByteArray::fromStdString(result->body);
}

void SeparationStandIn::queue(const QJsonObject &replies)
{
    post("/__control/separation", QJsonDocument(replies).toJson(QJsonDocument::Compact), {});
}

void SeparationStandIn::setFault(const QString &endpoint,
                                 const TarnwickTest::ProcessingServerProcess::FaultSettings &fault)
{
    m_server.setFault(endpoint, fault);
}

QJsonArray SeparationStandIn::requestsTo(const QString &endpoint) const
{
    return m_server.requestsTo(endpoint);
}

qsizetype SeparationStandIn::requestCount(const QString &endpoint) const
{
    return requestsTo(endpoint).size();
}

void SeparationStandIn::stop()
{
    m_server.stop();
}

} // namespace SeparationTest
