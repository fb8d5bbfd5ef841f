#include "AnalyticsManager.h"

#include "AnalyticsModel.h"
#include "ConsoleLog.h"
#include "ServerReport.h"
#include "URLConfig.h"

namespace QuillfernKit {

void AnalyticsManager::sendAnalytics(const QList<ServerAnalyticsEvent> &events,
                                     std::optional<qint64> processID, Completion completion)
{
    send(events, processID, false, std::move(completion));
}

void AnalyticsManager::sendAnalytics(const ServerAnalyticsEvent &event,
                                     std::optional<qint64> processID, Completion completion)
{
    sendAnalytics(QList<ServerAnalyticsEvent>{event}, processID, std::move(completion));
}

void AnalyticsManager::sendSeparationAnalytics(const ServerAnalyticsEvent &event,
                                               std::optional<qint64> processID,
                                               Completion completion)
{
    send({event}, processID, true, std::move(completion));
}

void AnalyticsManager::send(const QList<ServerAnalyticsEvent> &events,
                            std::optional<qint64> processID, bool separation, Completion completion)
{
    bool sent = false;
    if (processID) {
        const URLConfig addresses;
        const auto address = separation ? addresses.getSeparationAnalyticsURL(*processID)
                                        : addresses.getDenoiseAnalyticsURL(*processID);
        sent = ServerReport::post<AnalyticsResponse>(
            m_networkClient, address, AnalyticsModel::from(events).toJson(),
            [completion](const std::optional<NetworkError> &failure) {
                if (!failure) {
                    ConsoleLog::line(QStringLiteral("Sent analytics successfully"));
                }
                if (completion) {
                    completion(!failure);
                }
            });
    }
    if (!sent && completion) {
        completion(false);
    }
}

} // namespace QuillfernKit
