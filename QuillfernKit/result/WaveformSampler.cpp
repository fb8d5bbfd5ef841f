#include "WaveformSampler.h"

#include "MediaCodecs.h"

namespace QuillfernKit {

WaveformSampler::Reduction WaveformSampler::read(const std::string &path, int sampleCount)
{
    const MediaCodecs *codecs = nullptr;
    try {
        codecs = &MediaCodecs::instance();
    } catch (const std::runtime_error &error) {
        throw Error(error.what());
    }
    return codecs->readWaveform(path, sampleCount);
}

std::vector<float> WaveformSampler::readSamples(const std::string &path, int sampleCount)
{
    return read(path, sampleCount).samples;
}

} // namespace QuillfernKit
