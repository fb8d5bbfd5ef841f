#include "RecordingFeedbackViewModel.h"

#include <QVariantMap>

RecordingFeedbackViewModel::RecordingFeedbackViewModel(QObject *parent)
    : TWK_RatingFeedbackViewModel(parent)
{
}

void RecordingFeedbackViewModel::submitFeedback(std::optional<qint64> processID)
{
    QVariantList choices;
    for (const int id : problemOptions()->selectedIds()) {
        choices.append(id);
    }
    m_submissions.append(
        QVariantMap{{QStringLiteral("processID"),
                     processID ? QVariant(*processID) : QVariant::fromValue(nullptr)},
                    {QStringLiteral("rating"), rating()},
                    {QStringLiteral("choices"), choices},
                    {QStringLiteral("text"), feedbackText()}});
    Q_EMIT submissionsChanged();
}
