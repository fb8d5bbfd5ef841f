#pragma once

#include "model/AudioBitrate.h"
#include "model/VideoBitrate.h"

// A percentage of the original bitrate, in whole kbit/s (truncated).
class BitrateHelper
{
public:
    int calculateBitrateForPercentage(AudioBitrate bitrate, int percentage) const;
    int calculateBitrateForPercentage(VideoBitrate bitrate, int percentage) const;
};
