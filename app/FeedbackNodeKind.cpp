#include "FeedbackNodeKind.h"

namespace Tarnwick {

QStringList feedbackNodeReference(FeedbackNodeKind kind)
{
    const auto root = QStringLiteral("iOS_release");
    switch (kind) {
    case FeedbackNodeKind::feedback:
        return {root, QStringLiteral("feedback")};
    case FeedbackNodeKind::featureRequest:
        return {root, QStringLiteral("feature_request")};
    case FeedbackNodeKind::bugReport:
        return {root, QStringLiteral("bug_report")};
    }
    return {root};
}

} // namespace Tarnwick
