#include "AudioMixControlsViewModel.h"
#include "AudioMixerEngine.h"

#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using QuillfernKit::AudioMixControlsViewModel;
using QuillfernKit::AudioMixerEngine;
using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;

namespace {

constexpr double vocalTone = 440.0;
constexpr double musicTone = 660.0;

// Amplitude of one frequency in the left channel of an interleaved stereo block.
double amplitudeAt(const std::vector<float> &stereo, double frequency, int rate)
{
    const std::size_t frames = stereo.size() / 2;
    double re = 0;
    double im = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(i) / rate;
        re += stereo[i * 2] * std::cos(phase);
        im += stereo[i * 2] * std::sin(phase);
    }
    return 2 * std::hypot(re, im) / static_cast<double>(frames);
}

// The stem rows of the result screen: each row's volume goes on to the mixer.
void connectRow(AudioMixControlsViewModel &row, AudioMixerEngine &mixer,
                void (AudioMixerEngine::*setVolume)(float))
{
    (mixer.*setVolume)(static_cast<float>(row.volume()));
    QObject::connect(&row, &AudioMixControlsViewModel::volumeChanged, &mixer,
                     [&row, &mixer, setVolume] { (mixer.*setVolume)(float(row.volume())); });
}

} // namespace

TEST(StemControlsMix, MutingARowSilencesItsStemAndUnmutingRestoresTheRecordedVolume)
{
    TempFolder folder;
    TestMedia media(folder.path());
    const auto vocals = media.wavTone("vocals.wav", {.frequency = vocalTone, .seconds = 3});
    const auto music = media.wavTone("music.wav", {.frequency = musicTone, .seconds = 3});
    AudioMixerEngine mixer(AudioMixerEngine::Output::offline);
    mixer.loadTracks(QUrl::fromLocalFile(QString::fromStdString(vocals.string())),
                     QUrl::fromLocalFile(QString::fromStdString(music.string())));
    ASSERT_TRUE(mixer.isVocalsOpen() && mixer.isInstrumentsOpen());
    EXPECT_EQ(mixer.instrumentsVolume(), 0.0f);

    AudioMixControlsViewModel vocalsRow("Vocals", "mic.fill", 1.0);
    AudioMixControlsViewModel musicRow("Instruments", "music.quarternote.3", 1.0);
    connectRow(vocalsRow, mixer, &AudioMixerEngine::setVocalsVolume);
    connectRow(musicRow, mixer, &AudioMixerEngine::setInstrumentsVolume);
    mixer.play();
    const int rate = mixer.outputSampleRate();
    // Half a second of the mix, after the 0.1 s a change may take to reach the output.
    const auto block = [&mixer, rate] {
        mixer.render(rate / 10);
        return mixer.render(rate / 2);
    };

    const auto both = block();
    const double vocalLevel = amplitudeAt(both, vocalTone, rate);
    const double musicLevel = amplitudeAt(both, musicTone, rate);
    ASSERT_GT(vocalLevel, 0.05);
    ASSERT_GT(musicLevel, 0.05);

    musicRow.setIsMuted(true);
    EXPECT_EQ(mixer.instrumentsVolume(), 0.0f);
    const auto muted = block();
    EXPECT_LT(amplitudeAt(muted, musicTone, rate), musicLevel * 0.01);
    EXPECT_NEAR(amplitudeAt(muted, vocalTone, rate), vocalLevel, vocalLevel * 0.05);

    musicRow.setLastUnmutedVolume(0.5);
    musicRow.setIsMuted(false);
    EXPECT_EQ(mixer.instrumentsVolume(), 0.5f);
    EXPECT_NEAR(amplitudeAt(block(), musicTone, rate), musicLevel * 0.5, musicLevel * 0.05);
}
