#include "LibavMediaHeader.h"

#include "LocalMediaInput.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

#include <cmath>

namespace QuillfernKit {

namespace {

std::optional<double> streamMilliseconds(const AVStream *stream)
{
    if (stream->duration == AV_NOPTS_VALUE || stream->duration <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(stream->duration) * av_q2d(stream->time_base) * 1000.0;
}

// The longest stream the header describes, as the container's length.
std::optional<double> headerMilliseconds(const AVFormatContext &context)
{
    std::optional<double> longest;
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        const auto length = streamMilliseconds(context.streams[i]);
        if (length && (!longest || *length > *longest)) {
            longest = length;
        }
    }
    return longest;
}

// Reads the first packets when the header alone does not describe the streams.
bool probe(AVFormatContext &context)
{
    return avformat_find_stream_info(&context, nullptr) >= 0;
}

std::optional<double> probedMilliseconds(const AVFormatContext &context)
{
    if (context.duration == AV_NOPTS_VALUE || context.duration <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(context.duration) * 1000.0 / AV_TIME_BASE;
}

const AVStream *firstAudioStream(const AVFormatContext &context)
{
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        if (context.streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            return context.streams[i];
        }
    }
    return nullptr;
}

} // namespace

std::optional<MediaHeader> LibavMediaHeader::read(const std::string &path)
{
    const LocalMediaInput::FormatContext context = LocalMediaInput::open(path);
    if (!context) {
        return std::nullopt;
    }
    bool probed = false;
    std::optional<double> duration = headerMilliseconds(*context);
    if (!duration) {
        probed = probe(*context);
        duration = probedMilliseconds(*context);
    }
    const AVStream *audio = firstAudioStream(*context);
    if (audio && audio->codecpar->sample_rate <= 0 && !probed) {
        probe(*context);
    }
    const int sampleRate = audio ? audio->codecpar->sample_rate : 0;
    std::optional<long long> audioFrames;
    if (audio) {
        const auto length = streamMilliseconds(audio);
        if (length && sampleRate > 0) {
            audioFrames = std::llround(*length / 1000.0 * sampleRate);
        }
    }
    if (duration && !std::isfinite(*duration)) {
        duration.reset();
    }
    return MediaHeader(duration, audio != nullptr, audioFrames, sampleRate);
}

} // namespace QuillfernKit
