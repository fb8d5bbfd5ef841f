#include "LibavStemDecoding.h"

#include "ResultLogging.h"

#include <cmath>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libswresample/swresample.h>
}

namespace QuillfernKit {

namespace {

constexpr int outputChannels = 2;

std::string errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

void LibavStemDecoding::CodecCloser::operator()(AVCodecContext *context) const
{
    avcodec_free_context(&context);
}

void LibavStemDecoding::FrameFreer::operator()(AVFrame *frame) const
{
    av_frame_free(&frame);
}

void LibavStemDecoding::PacketFreer::operator()(AVPacket *packet) const
{
    av_packet_free(&packet);
}

void LibavStemDecoding::ResamplerFreer::operator()(SwrContext *context) const
{
    swr_free(&context);
}

LibavStemDecoding::LibavStemDecoding(const std::string &path, int outputSampleRate)
    : m_path(path), m_outputSampleRate(outputSampleRate), m_frame(av_frame_alloc()),
      m_packet(av_packet_alloc())
{
    int error = 0;
    m_format = LocalMediaInput::open(path, &error);
    if (!m_format) {
        throw std::runtime_error(errorText(error));
    }
    if ((error = avformat_find_stream_info(m_format.get(), nullptr)) < 0) {
        throw std::runtime_error(errorText(error));
    }
    openDecoder();
}

LibavStemDecoding::~LibavStemDecoding() = default;

void LibavStemDecoding::openDecoder()
{
    const AVCodec *codec = nullptr;
    m_streamIndex = av_find_best_stream(m_format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (m_streamIndex < 0) {
        throw std::runtime_error(errorText(m_streamIndex));
    }
    const AVStream *stream = m_format->streams[m_streamIndex];
    m_codec.reset(avcodec_alloc_context3(codec));
    int error = avcodec_parameters_to_context(m_codec.get(), stream->codecpar);
    if (error >= 0) {
        error = avcodec_open2(m_codec.get(), codec, nullptr);
    }
    if (error < 0) {
        throw std::runtime_error(errorText(error));
    }
    if (m_codec->sample_rate <= 0) {
        throw std::runtime_error("no sample rate");
    }
    if (m_outputSampleRate <= 0) {
        m_outputSampleRate = m_codec->sample_rate;
    }
    const double seconds = stream->duration != AV_NOPTS_VALUE
                               ? static_cast<double>(stream->duration) * av_q2d(stream->time_base)
                           : m_format->duration != AV_NOPTS_VALUE
                               ? static_cast<double>(m_format->duration) / AV_TIME_BASE
                               : 0.0;
    m_nativeFrames = std::llround(seconds * m_codec->sample_rate);
}

int LibavStemDecoding::nativeSampleRate() const
{
    return m_codec->sample_rate;
}

void LibavStemDecoding::seek(double seconds)
{
    const AVStream *stream = m_format->streams[m_streamIndex];
    const long long start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    const auto target =
        start + static_cast<long long>(std::floor(seconds / av_q2d(stream->time_base)));
    const int error = av_seek_frame(m_format.get(), m_streamIndex, target, AVSEEK_FLAG_BACKWARD);
    if (error < 0) {
        qCWarning(lcResult, "Seek in %s failed: %s", m_path.c_str(), errorText(error).c_str());
    }
    avcodec_flush_buffers(m_codec.get());
    m_resampler.reset();
    m_skipUntilFrame = std::llround(seconds * m_codec->sample_rate);
    m_nextFrame = -1;
    m_flushing = false;
}

bool LibavStemDecoding::decodeMore(std::vector<float> &out)
{
    while (true) {
        if (receiveFrames(out)) {
            return true;
        }
        if (m_flushing) {
            flushResampler(out);
            return false;
        }
        const int read = av_read_frame(m_format.get(), m_packet.get());
        if (read < 0) {
            if (read != AVERROR_EOF) {
                qCWarning(lcResult, "Reading %s stopped: %s", m_path.c_str(),
                          errorText(read).c_str());
            }
            m_flushing = true;
            avcodec_send_packet(m_codec.get(), nullptr);
            continue;
        }
        if (m_packet->stream_index == m_streamIndex) {
            const int sent = avcodec_send_packet(m_codec.get(), m_packet.get());
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                qCWarning(lcResult, "Skipping a damaged packet of %s: %s", m_path.c_str(),
                          errorText(sent).c_str());
            }
        }
        av_packet_unref(m_packet.get());
    }
}

// Resamples every frame the decoder has ready; true when any was.
bool LibavStemDecoding::receiveFrames(std::vector<float> &out)
{
    bool any = false;
    while (avcodec_receive_frame(m_codec.get(), m_frame.get()) >= 0) {
        resample(out, m_frame.get());
        av_frame_unref(m_frame.get());
        any = true;
    }
    return any;
}

bool LibavStemDecoding::makeResampler(const AVFrame *frame)
{
    SwrContext *context = nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    AVChannelLayout input{};
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&input, frame->ch_layout.nb_channels);
    } else {
        av_channel_layout_copy(&input, &frame->ch_layout);
    }
    int error = swr_alloc_set_opts2(&context, &stereo, AV_SAMPLE_FMT_FLT, m_outputSampleRate,
                                    &input, static_cast<AVSampleFormat>(frame->format),
                                    frame->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&input);
    if (error >= 0) {
        error = swr_init(context);
    }
    m_resampler.reset(context);
    if (error < 0) {
        qCWarning(lcResult, "Cannot convert the audio of %s: %s", m_path.c_str(),
                  errorText(error).c_str());
        m_resampler.reset();
        return false;
    }
    return true;
}

void LibavStemDecoding::resample(std::vector<float> &out, const AVFrame *frame)
{
    const AVStream *stream = m_format->streams[m_streamIndex];
    if (frame->pts != AV_NOPTS_VALUE) {
        const long long start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
        m_nextFrame =
            av_rescale_q(frame->pts - start, stream->time_base, AVRational{1, frame->sample_rate});
    } else if (m_nextFrame < 0) {
        m_nextFrame = m_skipUntilFrame;
    }
    const long long first = m_nextFrame;
    m_nextFrame += frame->nb_samples;
    if (m_nextFrame <= m_skipUntilFrame) {
        return;
    }
    if (!m_resampler && !makeResampler(frame)) {
        return;
    }
    const int skipNative = static_cast<int>(std::max(0LL, m_skipUntilFrame - first));
    const size_t before = out.size() / outputChannels;
    const int room = swr_get_out_samples(m_resampler.get(), frame->nb_samples);
    out.resize((before + static_cast<size_t>(room)) * outputChannels);
    auto *target = reinterpret_cast<uint8_t *>(out.data() + before * outputChannels);
    const int got =
        swr_convert(m_resampler.get(), &target, room,
                    const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
    out.resize((before + static_cast<size_t>(std::max(got, 0))) * outputChannels);
    if (skipNative > 0) {
        const auto skipOut = std::min<size_t>(
            out.size() / outputChannels - before,
            static_cast<size_t>(av_rescale(skipNative, m_outputSampleRate, frame->sample_rate)));
        out.erase(out.begin() + static_cast<long>(before * outputChannels),
                  out.begin() + static_cast<long>((before + skipOut) * outputChannels));
    }
}

void LibavStemDecoding::flushResampler(std::vector<float> &out)
{
    if (!m_resampler) {
        return;
    }
    const size_t before = out.size() / outputChannels;
    const int room = swr_get_out_samples(m_resampler.get(), 0);
    if (room <= 0) {
        return;
    }
    out.resize((before + static_cast<size_t>(room)) * outputChannels);
    auto *target = reinterpret_cast<uint8_t *>(out.data() + before * outputChannels);
    const int got = swr_convert(m_resampler.get(), &target, room, nullptr, 0);
    out.resize((before + static_cast<size_t>(std::max(got, 0))) * outputChannels);
}

} // namespace QuillfernKit
