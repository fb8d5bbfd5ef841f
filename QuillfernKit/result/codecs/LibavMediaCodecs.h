#pragma once

#include "MediaCodecs.h"

namespace QuillfernKit {

// The media decoders over libav (FFmpeg's libraries).
class LibavMediaCodecs final : public MediaCodecs
{
public:
    // libav reports its errors only: what fails is reported by its callers.
    LibavMediaCodecs();

    std::optional<MediaHeader> readHeader(const std::string &path) const override;
    WaveformSampler::Reduction readWaveform(const std::string &path,
                                            int sampleCount) const override;
    std::unique_ptr<StemDecoding> openStem(const std::string &path,
                                           int outputSampleRate) const override;
    std::string license() const override;
};

} // namespace QuillfernKit
