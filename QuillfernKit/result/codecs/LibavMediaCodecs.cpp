#include "LibavMediaCodecs.h"

#include "LibavMediaHeader.h"
#include "LibavStemDecoding.h"
#include "LibavWaveformReader.h"

#include <QtGlobal>

extern "C" {
#include <libavutil/avutil.h>
#include <libavutil/log.h>
}

namespace QuillfernKit {

LibavMediaCodecs::LibavMediaCodecs()
{
    av_log_set_level(AV_LOG_ERROR);
}

std::optional<MediaHeader> LibavMediaCodecs::readHeader(const std::string &path) const
{
    return LibavMediaHeader::read(path);
}

WaveformSampler::Reduction LibavMediaCodecs::readWaveform(const std::string &path,
                                                          int sampleCount) const
{
    return LibavWaveformReader::read(path, sampleCount);
}

std::unique_ptr<StemDecoding> LibavMediaCodecs::openStem(const std::string &path,
                                                         int outputSampleRate) const
{
    return std::make_unique<LibavStemDecoding>(path, outputSampleRate);
}

std::string LibavMediaCodecs::license() const
{
    return avutil_license();
}

} // namespace QuillfernKit

extern "C" Q_DECL_EXPORT const QuillfernKit::MediaCodecs *quillfernMediaCodecs()
{
    static const QuillfernKit::LibavMediaCodecs codecs;
    return &codecs;
}
