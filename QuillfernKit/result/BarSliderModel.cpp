#include "BarSliderModel.h"

#include <algorithm>
#include <cmath>

namespace QuillfernKit {

BarSliderModel::BarSliderModel(QObject *parent) : QObject(parent)
{
    rebuildValues();
}

void BarSliderModel::setMinValue(int value)
{
    if (m_minValue != value) {
        m_minValue = value;
        rebuildValues();
    }
}

void BarSliderModel::setMaxValue(int value)
{
    if (m_maxValue != value) {
        m_maxValue = value;
        rebuildValues();
    }
}

void BarSliderModel::setStep(int step)
{
    step = std::max(1, step);
    if (m_step != step) {
        m_step = step;
        rebuildValues();
    }
}

void BarSliderModel::setMarkerBarInterval(int interval)
{
    interval = std::max(1, interval);
    if (m_markerBarInterval != interval) {
        m_markerBarInterval = interval;
        Q_EMIT valuesChanged();
    }
}

void BarSliderModel::rebuildValues()
{
    m_values.clear();
    for (long long v = m_minValue; v <= m_maxValue; v += m_step) {
        m_values.append(static_cast<int>(v));
    }
    Q_EMIT valuesChanged();
    setCurrentSelectedIndex(
        std::min<int>(m_currentSelectedIndex, std::max<int>(0, m_values.size() - 1)));
}

bool BarSliderModel::isMarkerValue(int value) const
{
    if (m_values.isEmpty()) {
        return false;
    }
    const long long first = m_values.front();
    const long long last = m_values.back();
    if (value == first || value == last) {
        return true;
    }
    const long long v = value;
    return v % m_markerBarInterval == 0 && v - m_markerBarInterval >= first &&
           v + m_markerBarInterval <= last;
}

int BarSliderModel::indexOfValue(int value) const
{
    return static_cast<int>(m_values.indexOf(value));
}

int BarSliderModel::nearestIndex(const QList<double> &centres, double centre)
{
    int nearest = -1;
    double nearestDistance = 0;
    for (int i = 0; i < centres.size(); ++i) {
        const double distance = std::abs(centres[i] - centre);
        if (nearest < 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int BarSliderModel::centredIndex(double centre, double firstCentre, double pitch) const
{
    QList<double> centres;
    centres.reserve(m_values.size());
    for (int i = 0; i < m_values.size(); ++i) {
        centres.append(firstCentre + pitch * i);
    }
    return nearestIndex(centres, centre);
}

int BarSliderModel::clamped(int value) const
{
    return std::min(std::max(value, m_minValue), m_maxValue);
}

void BarSliderModel::beginSlide()
{
    setDraggingUser(true);
    Q_EMIT slidingStarted();
}

void BarSliderModel::scrolledTo(int index)
{
    if (index < 0 || index >= m_values.size() || index == m_currentSelectedIndex) {
        return;
    }
    setCurrentSelectedIndex(index);
    if (m_isDraggingUser) {
        Q_EMIT slidingAction(m_values[index]);
    }
}

void BarSliderModel::endSlide()
{
    if (m_isDraggingUser) {
        setDraggingUser(false);
        Q_EMIT slidingEnded();
    }
}

bool BarSliderModel::setSelectedValue(int value)
{
    const int index = indexOfValue(value);
    if (index < 0 || index == m_currentSelectedIndex) {
        return false;
    }
    setCurrentSelectedIndex(index);
    return true;
}

void BarSliderModel::applyButtonValue(int value)
{
    Q_EMIT slidingStarted();
    Q_EMIT slidingAction(value);
    Q_EMIT slidingEnded();
    setSelectedValue(value);
}

void BarSliderModel::setCurrentSelectedIndex(int index)
{
    if (m_currentSelectedIndex != index) {
        m_currentSelectedIndex = index;
        Q_EMIT currentSelectedIndexChanged();
    }
}

void BarSliderModel::setDraggingUser(bool dragging)
{
    if (m_isDraggingUser != dragging) {
        m_isDraggingUser = dragging;
        Q_EMIT isDraggingUserChanged();
    }
}

} // namespace QuillfernKit
