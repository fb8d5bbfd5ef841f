#include "DownloadAnalyticsEvent.h"

#include <array>

namespace QuillfernKit {

namespace {

// In the order of the enumeration.
constexpr std::array<const char *, 24> eventNames = {
    "download_denoise_audio_clicked",  "download_denoise_video_clicked",
    "download_denoise_audio_success",  "download_denoise_video_success",
    "download_music_audio_clicked",    "download_music_video_clicked",
    "download_vocal_audio_clicked",    "download_vocal_video_clicked",
    "download_mix_audio_clicked",      "download_mix_video_clicked",
    "download_separate_audio_clicked", "download_separate_video_clicked",
    "download_audio_success",          "download_video_success",
    "download_mix_audio_success",      "download_mix_video_success",
    "download_separate_audio_success", "download_separate_video_success",
    "download_audio_failed",           "download_video_failed",
    "download_mix_audio_failed",       "download_mix_video_failed",
    "download_separate_audio_failed",  "download_separate_video_failed",
};

} // namespace

QString name(DownloadAnalyticsEvent event)
{
    return QString::fromLatin1(eventNames.at(static_cast<std::size_t>(event)));
}

} // namespace QuillfernKit
