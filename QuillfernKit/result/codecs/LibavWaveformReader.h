#pragma once

#include "WaveformSampler.h"

#include <string>

namespace QuillfernKit {

// Reads a stem's waveform samples with libav.
class LibavWaveformReader
{
public:
    // Throws WaveformSampler::Error when the file has no readable audio.
    static WaveformSampler::Reduction read(const std::string &path, int sampleCount);
};

} // namespace QuillfernKit
