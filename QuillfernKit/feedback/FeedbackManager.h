#pragma once

#include "FeedbackOptionModel.h"
#include "NetworkClient.h"
#include "URLConfig.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace QuillfernKit {

// The problem options the user can tick (the cached list, else the three
// built-in ones), the refresh of that cache from the processing server, and
// the feedback on one job's result, sent fire-and-forget with the stored
// token. Separation results go to the same noise-reduction feedback address
// with the separation job's id. Main thread only.
class FeedbackManager
{
public:
    // True when the server took the request; false when it failed or
    // nothing was sent.
    using Completion = std::function<void(bool ok)>;

    FeedbackManager() = default;
    virtual ~FeedbackManager() = default;

    virtual QList<FeedbackOptionModel> getFeedbackOptionsList() const;
    // Stores the server's option list in the cache; a failure leaves the
    // cache as it was. The completion always runs, once.
    virtual void fetchOptionList(Completion completion);
    // Nothing is sent without a job id or a token. A comment that is given
    // is sent even when empty; an absent one leaves "comment" out.
    virtual void sendFeedbackToServer(std::optional<qint64> processID,
                                      const QList<int> &feedbackChoices, int rating,
                                      const std::optional<QString> &feedback,
                                      Completion completion = {});

    const NetworkClient &networkClient() const { return m_networkClient; }

private:
    NetworkClient m_networkClient;
    URLConfig m_urlConfig;
};

} // namespace QuillfernKit
