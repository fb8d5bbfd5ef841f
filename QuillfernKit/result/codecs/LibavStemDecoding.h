#pragma once

#include "LocalMediaInput.h"
#include "StemDecoding.h"

#include <memory>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

namespace QuillfernKit {

// A stem decoded with libav: demux, decode and resample the first audio
// stream of a file to interleaved float stereo at a given rate.
class LibavStemDecoding final : public StemDecoding
{
public:
    // Throws std::runtime_error with the reason when the file cannot be read.
    // An output rate of 0 keeps the file's own rate.
    LibavStemDecoding(const std::string &path, int outputSampleRate);
    ~LibavStemDecoding() override;

    int nativeSampleRate() const override;
    long long nativeFrames() const override { return m_nativeFrames; }
    void seek(double seconds) override;
    bool decodeMore(std::vector<float> &out) override;

private:
    struct CodecCloser
    {
        void operator()(AVCodecContext *context) const;
    };
    struct FrameFreer
    {
        void operator()(AVFrame *frame) const;
    };
    struct PacketFreer
    {
        void operator()(AVPacket *packet) const;
    };
    struct ResamplerFreer
    {
        void operator()(SwrContext *context) const;
    };

    void openDecoder();
    bool receiveFrames(std::vector<float> &out);
    void resample(std::vector<float> &out, const AVFrame *frame);
    void flushResampler(std::vector<float> &out);
    bool makeResampler(const AVFrame *frame);

    std::string m_path;
    int m_outputSampleRate;
    LocalMediaInput::FormatContext m_format;
    std::unique_ptr<AVCodecContext, CodecCloser> m_codec;
    std::unique_ptr<AVFrame, FrameFreer> m_frame;
    std::unique_ptr<AVPacket, PacketFreer> m_packet;
    std::unique_ptr<SwrContext, ResamplerFreer> m_resampler;
    int m_streamIndex = -1;
    long long m_nativeFrames = 0;
    // Native frames of the first decoded frames before the seek target.
    long long m_skipUntilFrame = 0;
    long long m_nextFrame = 0;
    bool m_flushing = false;
};

} // namespace QuillfernKit
