#include "FeedbackTestEnvironment.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace TarnwickTest {

FeedbackTestEnvironment::FeedbackTestEnvironment() : token(signInAsGuest())
{
    EXPECT_FALSE(token.isEmpty());
    server.clearRequests();
}

std::function<void(bool)> FeedbackTestEnvironment::into(std::optional<bool> *outcome)
{
    return [outcome](bool ok) {
        EXPECT_FALSE(outcome->has_value()) << "a completion ran twice";
        *outcome = ok;
    };
}

bool FeedbackTestEnvironment::waitFor(const std::optional<bool> &outcome)
{
    return waitUntil([&outcome] { return outcome.has_value(); });
}

QJsonObject FeedbackTestEnvironment::onlyRequestTo(const QString &endpoint) const
{
    const QJsonArray requests = server.requestsTo(endpoint);
    EXPECT_EQ(requests.size(), 1) << endpoint.toStdString();
    return requests.size() == 1 ? requests.first().toObject() : QJsonObject();
}

QJsonObject FeedbackTestEnvironment::bodyOf(const QJsonObject &request)
{
    return QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object();
}

void FeedbackTestEnvironment::setFeedbackChoices(const QJsonArray &choices)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(server.baseUrl().resolved(QUrl("/__control/feedback-choices")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    std::unique_ptr<QNetworkReply> reply(manager.put(request, QJsonDocument(choices).toJson()));
    ASSERT_TRUE(waitUntil([&reply] { return reply->isFinished(); }));
    ASSERT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
}

} // namespace TarnwickTest
