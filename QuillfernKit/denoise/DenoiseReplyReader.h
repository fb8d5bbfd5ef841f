#pragma once

#include "DenoiseReply.h"
#include "ErrorType.h"

#include <QUrl>

#include <optional>

namespace QuillfernKit {

// How the noise-reduction job reads the server's replies: what an upload or
// status reply means for the job, with the retry rule of both exchanges.
class DenoiseReplyReader
{
public:
    enum class Verdict {
        Succeeded, // upload: processID set; status: audio set (done)
        Running,   // status only: progress set
        Retry,     // retryable, budget left: run the exchange again
        Failed,    // error set; eventStatus is the status to report, if any
    };

    struct Outcome
    {
        Verdict verdict = Verdict::Failed;
        qint64 processID = 0;
        double progress = 0;
        QUrl audio;
        std::optional<ErrorType> error;
        std::optional<int> eventStatus;

        static Outcome of(Verdict verdict)
        {
            Outcome outcome;
            outcome.verdict = verdict;
            return outcome;
        }
    };

    // Statuses worth another attempt: 408, 429, 500, 502, 503, 504.
    static bool isRetryable(int status);
    // Whether a failure with this status and budget is tried again.
    static bool shouldRetry(int status, int budget);

    // The upload is not validated: a reply with a body is never retried.
    static Outcome readUpload(const DenoiseReply &reply, int budget);
    // The status question accepts 200 to 299 only.
    static Outcome readStatus(const DenoiseReply &reply, int budget);

private:
    static Outcome failure(ErrorType error, std::optional<int> eventStatus);
    static Outcome readStatusRecord(const QByteArray &body);
};

} // namespace QuillfernKit
