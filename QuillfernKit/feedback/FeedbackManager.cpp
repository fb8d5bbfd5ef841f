#include "FeedbackManager.h"

#include "ConsoleLog.h"
#include "FeedbackModel.h"
#include "ServerReport.h"
#include "UserDefaultsManager.h"

namespace QuillfernKit {

namespace {

// Any well-formed JSON reply; nothing of it is kept.
struct EmptyResponse
{
    static std::optional<EmptyResponse> fromJson(const QJsonValue &, QString *)
    {
        return EmptyResponse{};
    }
};

// The server's option list.
struct FeedbackOptionList
{
    QList<FeedbackOptionModel> options;

    static std::optional<FeedbackOptionList> fromJson(const QJsonValue &value, QString *error)
    {
        const auto options = FeedbackOptionModel::listFromJson(value);
        if (!options) {
            *error = QStringLiteral("expected a list of options with \"id\" and \"name\"");
            return std::nullopt;
        }
        return FeedbackOptionList{*options};
    }
};

} // namespace

QList<FeedbackOptionModel> FeedbackManager::getFeedbackOptionsList() const
{
    return UserDefaultsManager::getFeedbackOptionsList();
}

void FeedbackManager::fetchOptionList(Completion completion)
{
    const auto address =
        m_urlConfig.address(m_urlConfig.denoiserURL + m_urlConfig.feedbackOptionsURL);
    if (!address) {
        completion(false);
        return;
    }
    m_networkClient.request<FeedbackOptionList>(
        *address, HttpMethod::GET, std::nullopt,
        [completion](NetworkResult<FeedbackOptionList> result) {
            if (!result.isSuccess()) {
                ConsoleLog::line(QStringLiteral("Error ") + result.error().localizedDescription);
                completion(false);
                return;
            }
            UserDefaultsManager::setFeedbackOptionsList(result.value().options);
            completion(true);
        });
}

void FeedbackManager::sendFeedbackToServer(std::optional<qint64> processID,
                                           const QList<int> &feedbackChoices, int rating,
                                           const std::optional<QString> &feedback,
                                           Completion completion)
{
    const FeedbackModel body{feedbackChoices, rating, feedback};
    const bool sent =
        processID &&
        ServerReport::post<EmptyResponse>(
            m_networkClient, m_urlConfig.getDenoiseFeedbackURL(*processID), body.toJson(),
            [completion](const std::optional<NetworkError> &failure) {
                ConsoleLog::line(
                    QStringLiteral("TEST_DEV : Feedback sent to server :") +
                    (failure ? QStringLiteral("failed (%1)").arg(failure->localizedDescription)
                             : QStringLiteral("success")));
                if (completion) {
                    completion(!failure);
                }
            });
    if (!sent && completion) {
        completion(false);
    }
}

} // namespace QuillfernKit
