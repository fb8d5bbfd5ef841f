#pragma once

#include "AccountTestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace TarnwickTest {

// A stand-in server, a guest account's token in the secret store, and
// helpers to wait for the managers' optional completions and to read what
// the server received.
class FeedbackTestEnvironment : public AccountTestEnvironment
{
protected:
    FeedbackTestEnvironment();

    // A completion that records its one outcome into *outcome.
    static std::function<void(bool)> into(std::optional<bool> *outcome);
    // Waits for the outcome; false when it never came.
    static bool waitFor(const std::optional<bool> &outcome);
    // The one request the endpoint received, or an empty object (and a
    // test failure) when there was not exactly one.
    QJsonObject onlyRequestTo(const QString &endpoint) const;
    static QJsonObject bodyOf(const QJsonObject &request);
    // The problem options the stand-in serves from now on.
    void setFeedbackChoices(const QJsonArray &choices);

    QString token;
};

} // namespace TarnwickTest
