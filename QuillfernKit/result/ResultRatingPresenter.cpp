#include "ResultRatingPresenter.h"

namespace QuillfernKit {

ResultRatingPresenter::ResultRatingPresenter(QObject *parent)
    : QObject(parent), m_viewModel(TWK_RatingFeedbackViewModel::vocalMode, this)
{
}

void ResultRatingPresenter::setManager(QuillfernManager *manager)
{
    if (m_manager == manager) {
        return;
    }
    if (m_manager) {
        disconnect(m_manager, nullptr, this, nullptr);
    }
    m_manager = manager;
    if (m_manager) {
        connect(m_manager, &QuillfernManager::isProcessedChanged, this,
                &ResultRatingPresenter::refresh);
        connect(m_manager, &QuillfernManager::processStateChanged, this,
                &ResultRatingPresenter::refresh);
        connect(m_manager, &QuillfernManager::quillfernViewModelChanged, this,
                &ResultRatingPresenter::refresh);
        connect(m_manager, &QObject::destroyed, this, [this] { setRatedJob(std::nullopt); });
    }
    Q_EMIT managerChanged();
    refresh();
}

QVariant ResultRatingPresenter::processIDValue() const
{
    return m_processID ? QVariant::fromValue(*m_processID) : QVariant();
}

std::optional<qint64> ResultRatingPresenter::ratedJob(bool isProcessed,
                                                      std::optional<qint64> processID)
{
    return isProcessed ? processID : std::nullopt;
}

void ResultRatingPresenter::raise()
{
    if (canRate()) {
        m_viewModel.setShowFeedbackAskView(true);
    }
}

void ResultRatingPresenter::dismiss()
{
    m_viewModel.setShowFeedbackAskView(false);
}

void ResultRatingPresenter::refresh()
{
    setRatedJob(m_manager ? ratedJob(m_manager->isProcessed(), m_manager->getProcessID())
                          : std::nullopt);
}

void ResultRatingPresenter::setRatedJob(std::optional<qint64> job)
{
    if (job == m_processID) {
        return;
    }
    m_processID = job;
    if (!m_processID) {
        dismiss();
    }
    Q_EMIT ratedJobChanged();
}

} // namespace QuillfernKit
