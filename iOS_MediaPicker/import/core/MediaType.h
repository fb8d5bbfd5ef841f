#pragma once

namespace iOS_MediaPicker {

// The kind of a picked item and, for videos and audio, where its content is.
// Two values are equal when kind and source match.
class MediaType
{
public:
    enum class Kind { video, audio, photo, livePhoto, unknown };
    enum class VideoSource { phAsset, url };
    enum class AudioSource { MPMediaItem, url };

    MediaType() = default;
    static MediaType video(VideoSource source);
    static MediaType audio(AudioSource source);
    static MediaType photo() { return MediaType(Kind::photo, 0); }
    static MediaType livePhoto() { return MediaType(Kind::livePhoto, 0); }
    static MediaType unknown() { return MediaType(); }

    Kind kind() const { return m_kind; }
    // Meaningful only for the kind that carries the source.
    VideoSource videoSource() const { return static_cast<VideoSource>(m_source); }
    AudioSource audioSource() const { return static_cast<AudioSource>(m_source); }

    bool operator==(const MediaType &other) const = default;

private:
    MediaType(Kind kind, int source) : m_kind(kind), m_source(source) {}

    Kind m_kind = Kind::unknown;
    int m_source = 0;
};

} // namespace iOS_MediaPicker
