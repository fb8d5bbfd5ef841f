#pragma once

#include <QString>

namespace QuillfernKit {

// Names shared by the jobs' analytics reports.
class AnalyticsHelper
{
public:
    // The status of a job step's report.
    enum class State { STARTED, SUCCESS, FAILED, CANCELLED };

    // The base names of the jobs' step events, each its own name.
    struct EventName
    {
        static inline const QString NR_PROCESS_ANALYTICS = QStringLiteral("NR_PROCESS_ANALYTICS");
        static inline const QString NR_RETRY_PROCESS_ANALYTICS =
            QStringLiteral("NR_RETRY_PROCESS_ANALYTICS");
        static inline const QString TWK_PROCESS_ANALYTICS = QStringLiteral("TWK_PROCESS_ANALYTICS");
        static inline const QString TWK_RETRY_PROCESS_ANALYTICS =
            QStringLiteral("TWK_RETRY_PROCESS_ANALYTICS");
    };

    static QString text(State state);

    // Event name under which the result screens report downloads and exports.
    QString process_download_stats_key = QStringLiteral("ios_process_download_stats");
};

} // namespace QuillfernKit
