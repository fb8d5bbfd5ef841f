#include "RatingFeedbackViewModel.h"

#include "UserDefaultsManager.h"

#include <cmath>

namespace QuillfernKit {

RatingFeedbackViewModel::RatingFeedbackViewModel(QObject *parent)
    : RatingFeedbackViewModel(nrV3Mode, parent)
{
}

RatingFeedbackViewModel::RatingFeedbackViewModel(int selectedPreviewMode, QObject *parent)
    : QObject(parent), m_selectedPreviewMode(selectedPreviewMode)
{
    m_problemOptions.setOptions(UserDefaultsManager::getFeedbackOptionsList());
}

void RatingFeedbackViewModel::setShowFeedbackAskView(bool show)
{
    if (show != m_showFeedbackAskView) {
        m_showFeedbackAskView = show;
        Q_EMIT showFeedbackAskViewChanged();
    }
}

void RatingFeedbackViewModel::setFeedbackText(const QString &text)
{
    if (text != m_feedbackText) {
        m_feedbackText = text;
        Q_EMIT feedbackTextChanged();
    }
}

void RatingFeedbackViewModel::setRating(int rating)
{
    if (rating != m_rating) {
        m_rating = rating;
        Q_EMIT ratingChanged();
    }
}

void RatingFeedbackViewModel::updateRating(int rating)
{
    setRating(rating);
    m_ratingMap.insert(m_selectedPreviewMode, rating);
    setShowFeedbackAskView(true);
}

void RatingFeedbackViewModel::changePreviewMode(int mode)
{
    m_feedbackTextMap.insert(m_selectedPreviewMode, m_feedbackText);
    m_problemOptionsMap.insert(m_selectedPreviewMode, m_problemOptions.options());
    if (mode != m_selectedPreviewMode) {
        m_selectedPreviewMode = mode;
        Q_EMIT selectedPreviewModeChanged();
    }
    setRating(m_ratingMap.value(mode, 0));
    setFeedbackText(m_feedbackTextMap.value(mode));
    m_problemOptions.setOptions(m_problemOptionsMap.contains(mode)
                                    ? m_problemOptionsMap.value(mode)
                                    : UserDefaultsManager::getFeedbackOptionsList());
}

void RatingFeedbackViewModel::submitFeedback(std::optional<qint64> processID)
{
    if (!processID) {
        return;
    }
    m_feedbackManager.sendFeedbackToServer(processID, m_problemOptions.selectedIds(), m_rating,
                                           m_feedbackText);
}

void RatingFeedbackViewModel::submit(const QVariant &processID)
{
    const int type = processID.typeId();
    const bool number =
        type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double;
    const double value = processID.toDouble();
    const bool jobId = number && std::isfinite(value) && value == std::trunc(value) && value >= 0;
    submitFeedback(jobId ? std::optional<qint64>(static_cast<qint64>(value)) : std::nullopt);
}

TWK_RatingFeedbackViewModel::TWK_RatingFeedbackViewModel(QObject *parent)
    : TWK_RatingFeedbackViewModel(vocalMode, parent)
{
}

TWK_RatingFeedbackViewModel::TWK_RatingFeedbackViewModel(int selectedPreviewMode, QObject *parent)
    : RatingFeedbackViewModel(selectedPreviewMode, parent)
{
}

} // namespace QuillfernKit
