#include "arguments/AudioMixer.h"
#include "arguments/VolumeBooster.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

namespace {

using ArgumentList = std::vector<std::string>;

MixAudioFileConfig stem(const std::string &path, double volume, float semitones,
                        int sampleRate = 44100)
{
    return MixAudioFileConfig{path, volume, semitones, sampleRate};
}

const std::vector<MixAudioFileConfig> twoStems = {stem("/w/vocals.mp3", 1.0, 2.0F),
                                                  stem("/w/music.mp3", 0.5, 0.0F)};

// A decimal comma in the C++ global locale, as a desktop in many countries has.
struct CommaDecimals : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
};

class CommaLocale
{
public:
    CommaLocale() : m_previous(std::locale::global(std::locale(std::locale(), new CommaDecimals)))
    {
    }
    ~CommaLocale() { std::locale::global(m_previous); }

private:
    std::locale m_previous;
};

TEST(EngineRulesMix, VideoMixListCarriesEveryStemUnderThePicture)
{
    const ArgumentList expected = {
        "-i",
        "/w/video.mp4",
        "-i",
        "/w/vocals.mp3",
        "-i",
        "/w/music.mp3",
        "-filter_complex",
        "[1:a]asetrate=49500,aresample=44100,atempo=0.890899,volume=1.000000,asetnsamples=n=1024:p="
        "0[a1];"
        "[2:a]asetrate=44100,aresample=44100,atempo=1.000000,volume=0.500000,asetnsamples=n=1024:p="
        "0[a2];"
        "[a1][a2]amix=inputs=2:duration=longest:normalize=0,atempo=1.250000[aout];"
        "[0:v]setpts=PTS/1.250000[vout]",
        "-map",
        "[vout]",
        "-map",
        "[aout]",
        "/w/out video.mov"};
    EXPECT_EQ(
        AudioMixer().getAudioMixCommandForVideo("/w/video.mp4", twoStems, 1.25, "/w/out video.mov"),
        expected);
}

TEST(EngineRulesMix, AudioMixListNumbersTheStemsFromZero)
{
    const ArgumentList expected = {
        "-i",
        "/w/vocals.mp3",
        "-i",
        "/w/music.mp3",
        "-filter_complex",
        "[0:a]asetrate=49500,aresample=44100,atempo=0.890899,volume=1.000000,asetnsamples=n=1024:p="
        "0[a0];"
        "[1:a]asetrate=44100,aresample=44100,atempo=1.000000,volume=0.500000,asetnsamples=n=1024:p="
        "0[a1];"
        "[a0][a1]amix=inputs=2:duration=longest:normalize=0,atempo=1.250000[aout]",
        "-map",
        "[aout]",
        "/w/mix.mp3"};
    EXPECT_EQ(AudioMixer().getAudioMixCommandForAudio(twoStems, 1.25, "/w/mix.mp3"), expected);
}

TEST(EngineRulesMix, PitchChainsForShiftsVolumesAndRates)
{
    struct Case
    {
        MixAudioFileConfig stem;
        int firstIndex;
        std::string chain;
    };
    const std::vector<Case> cases = {
        {stem("a", 1.0, -3.0F), 0,
         "[0:a]asetrate=37083,aresample=44100,atempo=1.189207,volume=1.000000,asetnsamples=n=1024:"
         "p=0[a0]"},
        {stem("a", 1.0, 12.0F), 1,
         "[1:a]asetrate=88200,aresample=44100,atempo=0.500000,volume=1.000000,asetnsamples=n=1024:"
         "p=0[a1]"},
        {stem("a", 1.0, -12.0F, 48000), 3,
         "[3:a]asetrate=24000,aresample=48000,atempo=2.000000,volume=1.000000,asetnsamples=n=1024:"
         "p=0[a3]"},
        {stem("a", 2.5, 1.0F, 22050), 0,
         "[0:a]asetrate=23361,aresample=22050,atempo=0.943874,volume=2.500000,asetnsamples=n=1024:"
         "p=0[a0]"},
        {stem("a", 0.0, 0.0F), 7,
         "[7:a]asetrate=44100,aresample=44100,atempo=1.000000,volume=0.000000,asetnsamples=n=1024:"
         "p=0[a7]"},
        {stem("a", -0.25, -1.0F), 0,
         "[0:a]asetrate=41624,aresample=44100,atempo=1.059463,volume=-0.250000,asetnsamples=n=1024:"
         "p=0[a0]"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AudioMixer().getFilterComplexForPitch({c.stem}, c.firstIndex), c.chain)
            << "semitones " << c.stem.semitones;
    }
}

TEST(EngineRulesMix, SpeedFilters)
{
    const AudioMixer mixer;
    const std::vector<MixAudioFileConfig> one = {stem("a", 1.0, 0.0F)};
    EXPECT_EQ(mixer.getFilterComplexForAudioSpeed(one, 0.5, 0),
              "[a0]amix=inputs=1:duration=longest:normalize=0,atempo=0.500000[aout]");
    EXPECT_EQ(mixer.getFilterComplexForAudioSpeed(twoStems, 2.0, 4),
              "[a4][a5]amix=inputs=2:duration=longest:normalize=0,atempo=2.000000[aout]");
    EXPECT_EQ(mixer.getFilterComplexForAudioSpeed({}, 1.0, 0),
              "amix=inputs=0:duration=longest:normalize=0,atempo=1.000000[aout]");
    EXPECT_EQ(mixer.getFilterComplexForVideoSpeed(0.75), "[0:v]setpts=PTS/0.750000[vout]");
    EXPECT_EQ(mixer.getFilterComplexForVideoSpeed(-1.0), "[0:v]setpts=PTS/-1.000000[vout]");
}

TEST(EngineRulesMix, SingleStemMixesOneInput)
{
    const ArgumentList list =
        AudioMixer().getAudioMixCommandForAudio({stem("/w/v.wav", 1.0, 0.0F)}, 1.0, "/w/o.wav");
    const ArgumentList expected = {
        "-i",
        "/w/v.wav",
        "-filter_complex",
        "[0:a]asetrate=44100,aresample=44100,atempo=1.000000,volume=1.000000,asetnsamples=n=1024:p="
        "0[a0];"
        "[a0]amix=inputs=1:duration=longest:normalize=0,atempo=1.000000[aout]",
        "-map",
        "[aout]",
        "/w/o.wav"};
    EXPECT_EQ(list, expected);
}

TEST(EngineRulesMix, BoostListsForVideoAndAudio)
{
    const VolumeBooster booster;
    EXPECT_EQ(booster.getVolumeBoostCommand("/w/in.mp4", "/w/out.mp4", StreamType::VIDEO, 2.5),
              (ArgumentList{"-i", "/w/in.mp4", "-vcodec", "copy", "-af", "volume=2.500000",
                            "/w/out.mp4"}));
    EXPECT_EQ(booster.getVolumeBoostCommand("/w/in.mp3", "/w/out.mp3", StreamType::AUDIO, 2.5),
              (ArgumentList{"-i", "/w/in.mp3", "-filter:a", "volume=2.500000", "/w/out.mp3"}));
    EXPECT_EQ(booster.getVolumeBoostCommand("/w/in.mp3", "/w/out.mp3", StreamType::AUDIO, 0.0),
              (ArgumentList{"-i", "/w/in.mp3", "-filter:a", "volume=0.000000", "/w/out.mp3"}));
}

TEST(EngineRulesMix, RelativePathsCannotPassForOptions)
{
    const std::vector<MixAudioFileConfig> stems = {stem("-y", 1.0, 0.0F),
                                                   stem("http:x.mp3", 1.0, 0.0F)};
    const ArgumentList video = AudioMixer().getAudioMixCommandForVideo("-i.mp4", stems, 1.0, "-o");
    EXPECT_EQ(video[1], "./-i.mp4");
    EXPECT_EQ(video[3], "./-y");
    EXPECT_EQ(video[5], "./http:x.mp3");
    EXPECT_EQ(video.back(), "./-o");
    EXPECT_EQ(AudioMixer().getAudioMixCommandForAudio(stems, 1.0, "mix.mp3").back(), "./mix.mp3");
    EXPECT_EQ(VolumeBooster().getVolumeBoostCommand("-in.mp4", "out.mp4", StreamType::VIDEO, 1.0),
              (ArgumentList{"-i", "./-in.mp4", "-vcodec", "copy", "-af", "volume=1.000000",
                            "./out.mp4"}));
    EXPECT_EQ(VolumeBooster().getVolumeBoostCommand("", "/abs/out.mp3", StreamType::AUDIO, 1.0),
              (ArgumentList{"-i", "", "-filter:a", "volume=1.000000", "/abs/out.mp3"}));
}

TEST(EngineRulesMix, NumbersIgnoreACommaDecimalLocale)
{
    const CommaLocale comma;
    EXPECT_EQ(AudioMixer().getFilterComplexForVideoSpeed(1.5), "[0:v]setpts=PTS/1.500000[vout]");
    EXPECT_EQ(VolumeBooster().getVolumeBoostCommand("i", "o", StreamType::AUDIO, 1.5)[3],
              "volume=1.500000");
    EXPECT_EQ(AudioMixer().getFilterComplexForPitch({stem("a", 0.5, 2.0F)}, 0),
              "[0:a]asetrate=49500,aresample=44100,atempo=0.890899,volume=0.500000,asetnsamples=n="
              "1024:p=0[a0]");
}

} // namespace
