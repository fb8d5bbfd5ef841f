#include "RatingDialogModel.h"

#include "ExternalURLHelper.h"

#include <QGuiApplication>
#include <QSettings>

namespace Tarnwick {

RatingDialogModel::RatingDialogModel(QObject *parent)
    : RatingDialogModel(
          FeedbackRecordWriter::shared(), [] { ExternalURLHelper().openAppReview(); }, parent)
{
}

RatingDialogModel::RatingDialogModel(const FeedbackRecordWriter &writer,
                                     std::function<void()> openReview, QObject *parent)
    : QObject(parent), m_writer(writer), m_openReview(std::move(openReview))
{
}

void RatingDialogModel::setFeedbackText(const QString &text)
{
    if (m_feedbackText != text) {
        m_feedbackText = text;
        Q_EMIT feedbackTextChanged();
    }
}

QString RatingDialogModel::appDisplayName()
{
    const QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Tarnwick") : name;
}

void RatingDialogModel::tapStar(int index)
{
    if (index < 0 || index >= starCount) {
        return;
    }
    if (m_selectedRating != index) {
        m_selectedRating = index;
        Q_EMIT selectedRatingChanged();
    }
    if (index == starCount - 1) {
        openReview();
    } else if (!m_isFeedback) {
        m_isFeedback = true;
        Q_EMIT isFeedbackChanged();
    }
}

void RatingDialogModel::openReview()
{
    markRatingGiven();
    dismiss();
    m_openReview();
}

void RatingDialogModel::submitFeedback()
{
    // Offered only once a star has turned the dialog into the feedback form.
    if (!m_isFeedback) {
        return;
    }
    m_writer.save(FeedbackRecordWriter::makeRecord(m_feedbackText, m_selectedRating + 1),
                  FeedbackNodeKind::feedback);
    markRatingGiven();
    dismiss();
}

void RatingDialogModel::dismiss()
{
    Q_EMIT closed();
    if (m_selectedRating >= 0) {
        Q_EMIT feedbackSubmitted(m_selectedRating + 1, m_feedbackText);
    }
}

void RatingDialogModel::markRatingGiven()
{
    QSettings().setValue(QString::fromLatin1(ratingGivenKey), true);
}

} // namespace Tarnwick
