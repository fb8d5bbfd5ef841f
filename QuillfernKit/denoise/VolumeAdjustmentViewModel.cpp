#include "VolumeAdjustmentViewModel.h"

#include <algorithm>
#include <cmath>

namespace QuillfernKit {

VolumeAdjustmentViewModel::VolumeAdjustmentViewModel(QObject *parent) : QObject(parent) {}

void VolumeAdjustmentViewModel::setVolume(double volume)
{
    if (m_volume != volume) {
        m_volume = volume;
        Q_EMIT volumeChanged();
    }
}

QString VolumeAdjustmentViewModel::percentText() const
{
    return QString::number(static_cast<qlonglong>(std::trunc(m_volume * 100))) + QLatin1Char('%');
}

void VolumeAdjustmentViewModel::dragTo(double fraction)
{
    // A pointer off the end of the track, or a fraction that is not a
    // number, still gives a gain within the range.
    const double gain = fraction * largestVolume;
    setVolume(gain > 0 ? std::min(gain, largestVolume) : 0.0);
}

} // namespace QuillfernKit
