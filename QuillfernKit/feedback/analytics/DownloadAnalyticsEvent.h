#pragma once

#include <QString>

namespace QuillfernKit {

// The download events of both result screens, reported as the value of
// "ios_process_download_stats" under the key "key_impression".
enum class DownloadAnalyticsEvent {
    DenoiseAudioClicked,
    DenoiseVideoClicked,
    DenoiseAudioSuccess,
    DenoiseVideoSuccess,
    MusicAudioClicked,
    MusicVideoClicked,
    VocalAudioClicked,
    VocalVideoClicked,
    MixAudioClicked,
    MixVideoClicked,
    SeparateAudioClicked,
    SeparateVideoClicked,
    AudioSuccess,
    VideoSuccess,
    MixAudioSuccess,
    MixVideoSuccess,
    SeparateAudioSuccess,
    SeparateVideoSuccess,
    AudioFailed,
    VideoFailed,
    MixAudioFailed,
    MixVideoFailed,
    SeparateAudioFailed,
    SeparateVideoFailed,
};

// The event's name, e.g. "download_mix_audio_failed".
QString name(DownloadAnalyticsEvent event);

} // namespace QuillfernKit
