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

    struct Reduction
    {
        std::vector<float> samples;
        // What was decoded: the exact length of the file's audio.
        long long frames = 0;
        int sampleRate = 0;
    };

    // Synchronous; both throw Error when the file has no readable audio.
    static Reduction read(const std::string &path, int sampleCount);
    static std::vector<float> readSamples(const std::string &path, int sampleCount);
};

} // namespace QuillfernKit
