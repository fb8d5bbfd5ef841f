#include "AnalyticsHelper.h"

namespace QuillfernKit {

QString AnalyticsHelper::text(State state)
{
    switch (state) {
    case State::STARTED:
        return QStringLiteral("STARTED");
    case State::SUCCESS:
        return QStringLiteral("SUCCESS");
    case State::FAILED:
        return QStringLiteral("FAILED");
    case State::CANCELLED:
        return QStringLiteral("CANCELLED");
    }
    return {};
}

std::optional<AnalyticsHelper::State> AnalyticsHelper::state(const QString &text)
{
    for (const State candidate :
         {State::STARTED, State::SUCCESS, State::FAILED, State::CANCELLED}) {
        if (AnalyticsHelper::text(candidate) == text) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace QuillfernKit
