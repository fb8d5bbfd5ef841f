#pragma once

#include <QString>

#include <optional>

namespace QuillfernKit {

// Names shared by the jobs' analytics reports. The package only names its
// events; the program sends them.
class AnalyticsHelper
{
public:
    // The status of a job step's report.
    enum class State { STARTED, SUCCESS, FAILED, CANCELLED };

    // The base names of the jobs' events, and the parameter key of the
    // download events.
    struct EventName
    {
        static inline const QString INPUT_FILE_TYPE = QStringLiteral("V3_INPUT_FILE_TYPE");
        static inline const QString NR_PROCESS_ANALYTICS = QStringLiteral("NR_PROCESS_ANALYTICS");
        static inline const QString NR_RETRY_PROCESS_ANALYTICS =
            QStringLiteral("NR_RETRY_PROCESS_ANALYTICS");
        static inline const QString TWK_PROCESS_ANALYTICS = QStringLiteral("TWK_PROCESS_ANALYTICS");
        static inline const QString TWK_RETRY_PROCESS_ANALYTICS =
            QStringLiteral("TWK_RETRY_PROCESS_ANALYTICS");
        static inline const QString PROCESS_FAILURE_STATUS_CODE =
            QStringLiteral("V3_PROCESS_FAILURE_STATUS_CODE");
        static inline const QString key_impression = QStringLiteral("key_impression");
    };

    static QString text(State state);
    // The state whose text this is exactly; none for any other text.
    static std::optional<State> state(const QString &text);

    // Event name under which the result screens report downloads and exports.
    QString process_download_stats_key = QStringLiteral("ios_process_download_stats");
};

} // namespace QuillfernKit
