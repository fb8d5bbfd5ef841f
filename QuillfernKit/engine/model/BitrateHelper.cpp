#include "model/BitrateHelper.h"

int BitrateHelper::calculateBitrateForPercentage(AudioBitrate bitrate, int percentage) const
{
    return bitrate.getOriginalBitrate() * percentage / 100;
}

int BitrateHelper::calculateBitrateForPercentage(VideoBitrate bitrate, int percentage) const
{
    return bitrate.getOriginalBitrate() * percentage / 100;
}
