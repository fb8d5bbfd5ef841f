#include "AlertViewController.h"

#include <cmath>
#include <utility>

namespace iOS_MediaPicker {

namespace {

// Small steps are set at once; larger values move with an animation.
constexpr double animationThreshold = 0.05;

} // namespace

AlertViewController::AlertViewController(QObject *parent) : QObject(parent)
{
    updateProgress(0);
}

void AlertViewController::setTotalVideos(int total)
{
    m_totalVideos = total;
    Q_EMIT changed();
}

void AlertViewController::setProcessedVideos(int processed)
{
    m_processedVideos = processed;
    Q_EMIT changed();
}

void AlertViewController::setCancelCallback(std::function<void()> callback)
{
    m_cancelCallback = std::move(callback);
}

QString AlertViewController::title() const
{
    return QStringLiteral("File %1/%2").arg(m_processedVideos).arg(m_totalVideos);
}

void AlertViewController::updateProgress(double fraction)
{
    const double clamped = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    m_progress = clamped;
    m_animate = clamped > animationThreshold;
    m_subtitle =
        QStringLiteral("Processing... %1%").arg(static_cast<int>(std::trunc(clamped * 100)));
    Q_EMIT changed();
}

void AlertViewController::cancelTapped()
{
    if (m_cancelCallback) {
        m_cancelCallback();
    }
    Q_EMIT closeRequested();
}

} // namespace iOS_MediaPicker
