#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace QuillfernKit {

// Reduces the first channel of an audio file to the values a waveform draws:
// with L decoded frames and step = max(1, L / sampleCount), the raw value of
// channel 0 at frames 0, step, 2 step, ... (signed, as a float). The file is
// decoded as a stream; only the picked values are kept.
class WaveformSampler
{
public:
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // Synchronous; throws Error when the file has no readable audio.
    static std::vector<float> readSamples(const std::string &path, int sampleCount);
};

} // namespace QuillfernKit
