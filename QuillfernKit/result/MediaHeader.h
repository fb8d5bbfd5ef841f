#pragma once

#include <optional>
#include <string>

namespace QuillfernKit {

// What a media file's container header says, read with libavformat without
// decoding anything unless the header leaves the duration open.
class MediaHeader
{
public:
    // Absent when the file cannot be opened as media (or the media decoders
    // cannot be loaded, which is logged).
    static std::optional<MediaHeader> read(const std::string &path);

    MediaHeader(std::optional<double> durationMilliseconds, bool hasAudioStream,
                std::optional<long long> audioFrames, int audioSampleRate)
        : m_durationMilliseconds(durationMilliseconds), m_hasAudioStream(hasAudioStream),
          m_audioFrames(audioFrames), m_audioSampleRate(audioSampleRate)
    {
    }

    // Length of the whole file; absent when neither the header nor a short
    // probe tells it.
    std::optional<double> durationMilliseconds() const { return m_durationMilliseconds; }
    bool hasAudioStream() const { return m_hasAudioStream; }
    // Length of the first audio stream in frames and its sample rate, as the
    // header states them; absent without an audio stream of known length.
    std::optional<long long> audioFrames() const { return m_audioFrames; }
    int audioSampleRate() const { return m_audioSampleRate; }

private:
    std::optional<double> m_durationMilliseconds;
    bool m_hasAudioStream = false;
    std::optional<long long> m_audioFrames;
    int m_audioSampleRate = 0;
};

} // namespace QuillfernKit
