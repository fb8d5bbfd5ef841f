#pragma once

#include <QStringList>

namespace Tarnwick {

// The branch of the feedback tree a feedback record goes to.
enum class FeedbackNodeKind { feedback, featureRequest, bugReport };

// Where records of a kind live in the realtime database, from the root:
// {"iOS_release", "bug_report"} for bugReport.
QStringList feedbackNodeReference(FeedbackNodeKind kind);

} // namespace Tarnwick
