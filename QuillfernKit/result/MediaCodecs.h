#pragma once

#include "audio/StemDecoding.h"
#include "MediaHeader.h"
#include "WaveformSampler.h"

#include <memory>
#include <optional>
#include <string>

namespace QuillfernKit {

// The media libraries' decoders, in a module of their own that is loaded the
// first time a file is read: the program starts without linking them.
class MediaCodecs
{
public:
    // Loads the module once, on whichever thread asks first. Throws
    // std::runtime_error when it cannot be loaded.
    static const MediaCodecs &instance();
    // Loads the module on a worker thread, so that the first file read (on
    // whichever thread) finds it loaded; a failure is logged there.
    static void loadInBackground();

    virtual ~MediaCodecs() = default;

    virtual std::optional<MediaHeader> readHeader(const std::string &path) const = 0;
    // Throws WaveformSampler::Error.
    virtual WaveformSampler::Reduction readWaveform(const std::string &path,
                                                    int sampleCount) const = 0;
    // Throws std::runtime_error.
    virtual std::unique_ptr<StemDecoding> openStem(const std::string &path,
                                                   int outputSampleRate) const = 0;
    // The licence the loaded libraries were built under.
    virtual std::string license() const = 0;
};

} // namespace QuillfernKit

// The module's one entry point.
extern "C" {
using QuillfernMediaCodecsEntry = const QuillfernKit::MediaCodecs *(*)();
}
