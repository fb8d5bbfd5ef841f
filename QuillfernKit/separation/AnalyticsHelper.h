#pragma once

#include <QString>

namespace QuillfernKit {

// Names shared by the jobs' analytics reports.
class AnalyticsHelper
{
public:
    // The status of a job step's report.
    enum class State { STARTED, SUCCESS, FAILED, CANCELLED };

    static QString text(State state);

    // Event name under which the result screens report downloads and exports.
    QString process_download_stats_key = QStringLiteral("ios_process_download_stats");
};

} // namespace QuillfernKit
