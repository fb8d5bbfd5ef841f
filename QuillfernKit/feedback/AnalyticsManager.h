#pragma once

#include "NetworkClient.h"
#include "ServerAnalyticsEvent.h"

#include <QList>

#include <functional>
#include <optional>

namespace QuillfernKit {

// Sends a job's usage record to the processing server, fire-and-forget: the
// record goes out with the stored token, and its outcome only reaches the
// console ("Sent analytics successfully", or the network client's
// "NetworkClient Error: " line). Without a job id or a token nothing is sent
// and nothing is printed. Main thread only.
class AnalyticsManager
{
public:
    // For callers that wait (the command-line tool, tests): true once the
    // server took the record; false when it failed or nothing was sent.
    using Completion = std::function<void(bool sent)>;

    AnalyticsManager() = default;
    virtual ~AnalyticsManager() = default;

    // The events, first to last, as one record to the job's noise-reduction
    // analytics address.
    virtual void sendAnalytics(const QList<ServerAnalyticsEvent> &events,
                               std::optional<qint64> processID, Completion completion = {});
    virtual void sendAnalytics(const ServerAnalyticsEvent &event, std::optional<qint64> processID,
                               Completion completion = {});
    // The one event as a record to the job's separation analytics address.
    void sendSeparationAnalytics(const ServerAnalyticsEvent &event, std::optional<qint64> processID,
                                 Completion completion = {});

    const NetworkClient &networkClient() const { return m_networkClient; }

private:
    void send(const QList<ServerAnalyticsEvent> &events, std::optional<qint64> processID,
              bool separation, Completion completion);

    NetworkClient m_networkClient;
};

} // namespace QuillfernKit
