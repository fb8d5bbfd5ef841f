#include "MediaType.h"

namespace iOS_MediaPicker {

MediaType MediaType::video(VideoSource source)
{
    return MediaType(Kind::video, static_cast<int>(source));
}

MediaType MediaType::audio(AudioSource source)
{
    return MediaType(Kind::audio, static_cast<int>(source));
}

} // namespace iOS_MediaPicker
