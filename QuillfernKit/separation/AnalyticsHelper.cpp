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

} // namespace QuillfernKit
