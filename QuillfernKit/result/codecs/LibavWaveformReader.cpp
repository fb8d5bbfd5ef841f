#include "LibavWaveformReader.h"

#include "LocalMediaInput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace QuillfernKit {

namespace {

std::string libavError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Channel 0 of frame index `index` within a decoded frame, as a float the
// way a float decoder would have delivered it.
float channelZeroValue(const AVFrame &frame, int index)
{
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const int stride = av_sample_fmt_is_planar(format) ? 1 : frame.ch_layout.nb_channels;
    const int position = index * stride;
    const uint8_t *data = frame.extended_data[0];
    switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_U8:
        return (static_cast<float>(data[position]) - 128.0f) / 128.0f;
    case AV_SAMPLE_FMT_S16:
        return static_cast<float>(reinterpret_cast<const int16_t *>(data)[position]) / 32768.0f;
    case AV_SAMPLE_FMT_S32:
        return static_cast<float>(reinterpret_cast<const int32_t *>(data)[position] / 2147483648.0);
    case AV_SAMPLE_FMT_S64:
        return static_cast<float>(
            static_cast<double>(reinterpret_cast<const int64_t *>(data)[position]) /
            9223372036854775808.0);
    case AV_SAMPLE_FMT_FLT:
        return reinterpret_cast<const float *>(data)[position];
    case AV_SAMPLE_FMT_DBL:
        return static_cast<float>(reinterpret_cast<const double *>(data)[position]);
    default:
        return 0.0f;
    }
}

// The values picked at one stride while the file streams past.
struct StridePick
{
    explicit StridePick(long long stride) : step(stride) {}

    long long step;
    long long nextFrame = 0;
    std::vector<float> values;

    void take(const AVFrame &frame, long long firstFrame)
    {
        const long long end = firstFrame + frame.nb_samples;
        for (; nextFrame < end; nextFrame += step) {
            values.push_back(channelZeroValue(frame, static_cast<int>(nextFrame - firstFrame)));
        }
    }
};

struct CodecContextFreer
{
    void operator()(AVCodecContext *context) const { avcodec_free_context(&context); }
};
struct PacketFreer
{
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct FrameFreer
{
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};

// The first audio stream of a file, opened for decoding.
class AudioStreamDecoder
{
public:
    explicit AudioStreamDecoder(const std::string &path)
    {
        int error = 0;
        m_input = LocalMediaInput::open(path, &error);
        if (!m_input) {
            throw WaveformSampler::Error("Cannot open the file: " + libavError(error));
        }
        if ((error = avformat_find_stream_info(m_input.get(), nullptr)) < 0) {
            throw WaveformSampler::Error("Cannot read the file's streams: " + libavError(error));
        }
        const AVCodec *codec = nullptr;
        m_streamIndex = av_find_best_stream(m_input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (m_streamIndex < 0 || !codec) {
            throw WaveformSampler::Error("The file has no readable audio stream");
        }
        openDecoder(*codec);
    }

    // The frame count the container states, when it states one.
    std::optional<long long> statedFrames() const
    {
        const AVStream *stream = m_input->streams[m_streamIndex];
        double seconds = 0;
        if (stream->duration != AV_NOPTS_VALUE) {
            seconds = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
        } else if (m_input->duration != AV_NOPTS_VALUE) {
            seconds = static_cast<double>(m_input->duration) / AV_TIME_BASE;
        } else {
            return std::nullopt;
        }
        return std::llround(seconds * m_decoder->sample_rate);
    }

    int sampleRate() const { return m_decoder->sample_rate; }

    // Decodes the whole stream; returns the number of frames decoded.
    long long decode(const std::function<void(const AVFrame &, long long)> &onFrame)
    {
        const std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
        const std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
        long long frames = 0;
        while (av_read_frame(m_input.get(), packet.get()) >= 0) {
            if (packet->stream_index == m_streamIndex) {
                // A damaged packet is skipped, as ffmpeg does.
                avcodec_send_packet(m_decoder.get(), packet.get());
                frames = receiveFrames(*frame, frames, onFrame);
            }
            av_packet_unref(packet.get());
        }
        avcodec_send_packet(m_decoder.get(), nullptr);
        return receiveFrames(*frame, frames, onFrame);
    }

private:
    void openDecoder(const AVCodec &codec)
    {
        const AVStream *stream = m_input->streams[m_streamIndex];
        m_decoder.reset(avcodec_alloc_context3(&codec));
        if (m_decoder) {
            m_decoder->pkt_timebase = stream->time_base;
        }
        if (!m_decoder || avcodec_parameters_to_context(m_decoder.get(), stream->codecpar) < 0 ||
            avcodec_open2(m_decoder.get(), &codec, nullptr) < 0) {
            throw WaveformSampler::Error("Cannot open the audio decoder");
        }
    }

    long long receiveFrames(AVFrame &frame, long long frames,
                            const std::function<void(const AVFrame &, long long)> &onFrame)
    {
        while (avcodec_receive_frame(m_decoder.get(), &frame) >= 0) {
            onFrame(frame, frames);
            frames += frame.nb_samples;
            av_frame_unref(&frame);
        }
        return frames;
    }

    LocalMediaInput::FormatContext m_input;
    std::unique_ptr<AVCodecContext, CodecContextFreer> m_decoder;
    int m_streamIndex = -1;
};

long long stepFor(long long frames, int sampleCount)
{
    return std::max<long long>(1, frames / std::max(1, sampleCount));
}

// The strides the real frame count may still call for, when the container's
// count is close but not exact (encoder delay and padding).
std::set<long long> likelySteps(std::optional<long long> statedFrames, int sampleCount)
{
    if (!statedFrames) {
        return {};
    }
    const long long margin = std::max(1, sampleCount);
    return {stepFor(*statedFrames - margin, sampleCount), stepFor(*statedFrames, sampleCount),
            stepFor(*statedFrames + margin, sampleCount)};
}

} // namespace

WaveformSampler::Reduction LibavWaveformReader::read(const std::string &path, int sampleCount)
{
    WaveformSampler::Reduction reduction;
    std::vector<StridePick> picks;
    {
        AudioStreamDecoder decoder(path);
        reduction.sampleRate = decoder.sampleRate();
        for (const long long step : likelySteps(decoder.statedFrames(), sampleCount)) {
            picks.emplace_back(step);
        }
        reduction.frames = decoder.decode([&picks](const AVFrame &frame, long long first) {
            for (StridePick &pick : picks) {
                pick.take(frame, first);
            }
        });
    }
    const long long step = stepFor(reduction.frames, sampleCount);
    const auto matching = std::find_if(
        picks.begin(), picks.end(), [step](const StridePick &pick) { return pick.step == step; });
    if (matching != picks.end()) {
        reduction.samples = std::move(matching->values);
        return reduction;
    }
    // The container's count was missing or far off: a second pass at the
    // stride the first one measured.
    StridePick pick(step);
    AudioStreamDecoder(path).decode(
        [&pick](const AVFrame &frame, long long first) { pick.take(frame, first); });
    reduction.samples = std::move(pick.values);
    return reduction;
}

} // namespace QuillfernKit
