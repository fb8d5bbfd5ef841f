#include "QuillfernManager.h"

#include "arguments/AudioMixer.h"
#include "AudioMixerEngine.h"
#include "ChildProcess.h"
#include "MixerTestStems.h"
#include "MixSignal.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

using namespace QuillfernKit;
using TarnwickTest::ChildProcess;
namespace fs = std::filesystem;

namespace {

constexpr int left = MixerTestStems::left;
constexpr int right = MixerTestStems::right;
constexpr double stemSeconds = 20.0;
constexpr double vocalTone = 440.0;
constexpr double musicTone = 660.0;

double probedDuration(const fs::path &file, const std::string &stream)
{
    const auto result =
        ChildProcess::run({"ffprobe", "-v", "error", "-select_streams", stream, "-show_entries",
                           "stream=duration", "-of", "default=nw=1:nk=1", file.string()});
    double seconds = -1.0;
    std::from_chars(result.out.data(), result.out.data() + result.out.size(), seconds);
    return seconds;
}

MixSignal decodeStereo(const fs::path &file, int rate)
{
    const auto result =
        ChildProcess::run({"ffmpeg", "-v", "error", "-nostdin", "-i", file.string(), "-vn", "-ac",
                           "2", "-ar", std::to_string(rate), "-f", "f32le", "-"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<float> samples(result.out.size() / sizeof(float));
    std::memcpy(samples.data(), result.out.data(), samples.size() * sizeof(float));
    return MixSignal(std::move(samples), rate);
}

double decibels(double rms, double reference)
{
    return 20.0 * std::log10(rms / reference);
}

// One export of the mix, and what it is held against.
struct MixCase
{
    std::string name;
    int vocalsRate;
    int musicRate;
    double musicShorterBy;
    double vocalsVolume;
    double musicVolume;
    int vocalsPitch;
    int musicPitch;
    int speed;
    ExportMediaType media;
};

void PrintTo(const MixCase &mixCase, std::ostream *stream)
{
    *stream << mixCase.name;
}

class ExportMixTest : public testing::TestWithParam<MixCase>
{
protected:
    void SetUp() override
    {
        // A runner program that notes every list it runs before it runs it.
        m_runLog = m_folder.file("runs.log");
        const fs::path wrapper = m_folder.file("ffmpeg-noting");
        std::ofstream(wrapper) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << m_runLog.string()
                               << "'\necho '--' >> '" << m_runLog.string()
                               << "'\nexec ffmpeg \"$@\"\n";
        fs::permissions(wrapper, fs::perms::owner_all);
        qputenv("TARNWICK_FFMPEG", QByteArray::fromStdString(wrapper.string()));
    }
    void TearDown() override { qunsetenv("TARNWICK_FFMPEG"); }

    fs::path mp3Stem(const std::string &name, MixerTestStems::Channel channel, double frequency,
                     double seconds, int rate)
    {
        const fs::path wav = m_stems.tone(name + ".wav", channel, frequency, seconds, rate);
        return m_media.generate({"-i", wav.string(), "-c:a", "libmp3lame", "-b:a", "192k"},
                                name + ".mp3");
    }

    // The lists the runner ran since the last call.
    std::vector<std::vector<std::string>> takeRuns()
    {
        std::vector<std::vector<std::string>> runs(1);
        std::ifstream log(m_runLog);
        for (std::string line; std::getline(log, line);) {
            if (line == "--") {
                runs.emplace_back();
            } else {
                runs.back().push_back(line);
            }
        }
        runs.pop_back();
        fs::remove(m_runLog);
        return runs;
    }

    static QString text(const fs::path &path) { return QString::fromStdString(path.string()); }

    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
    MixerTestStems m_stems{m_folder.path()};
    fs::path m_runLog;
};

} // namespace

TEST_P(ExportMixTest, ExportedMixSoundsLikeTheLivePreview)
{
    const MixCase &c = GetParam();
    const double musicSeconds = stemSeconds - c.musicShorterBy;
    const fs::path vocals =
        mp3Stem("vocals", MixerTestStems::left, vocalTone, stemSeconds, c.vocalsRate);
    const fs::path music =
        mp3Stem("music", MixerTestStems::right, musicTone, musicSeconds, c.musicRate);
    const bool video = c.media == ExportMediaType::VIDEO;
    const fs::path clip =
        video ? m_media.mp4WithSound("clip.mp4", stemSeconds) : m_folder.file("song.mp3");
    const fs::path picked = clip;
    if (!video) {
        fs::copy_file(vocals, picked);
    }
    QuillfernManager manager(QuillfernFileInfo::getFileInfoModel(QUrl::fromLocalFile(text(picked)),
                                                                 QUrl::fromLocalFile(text(vocals)),
                                                                 QUrl::fromLocalFile(text(music))),
                             text(m_folder.file("OUTPUT")));
    AudioMixerEngine engine(AudioMixerEngine::Output::offline);
    engine.loadTracks(QUrl::fromLocalFile(text(vocals)), QUrl::fromLocalFile(text(music)));
    ASSERT_TRUE(engine.isVocalsOpen() && engine.isInstrumentsOpen());
    manager.vocalAudioControlsViewModel()->setVolume(c.vocalsVolume);
    manager.instrumentsAudioControlsViewModel()->setVolume(c.musicVolume);
    engine.setVocalsVolume(static_cast<float>(c.vocalsVolume));
    engine.setInstrumentsVolume(static_cast<float>(c.musicVolume));
    engine.setVocalsPitch(c.vocalsPitch);
    engine.setInstrumentsPitch(c.musicPitch);
    engine.setSpeed(c.speed);

    // The audio mix the sheet asks for; the video mix is the same stems under the picture.
    manager.exportTracks(QuillfernExportOptionType::MIX, ExportMediaType::AUDIO, &engine);
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return manager.navigateToExportScreen(); }, 2000));
    const auto *built = std::get_if<MixAudioFileExport>(&*manager.exportFileType());
    ASSERT_NE(built, nullptr);
    const double speed = c.speed / 100.0;
    EXPECT_EQ(built->model.speed, speed);
    ExportFileType request = *built;
    if (c.media == ExportMediaType::VIDEO) {
        request = MixVideoFileExport{
            {QUrl::fromLocalFile(text(clip)), speed, built->model.mixAudioFileModel}};
    }
    takeRuns();
    manager.startExporting(request);
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return !manager.isExporting(); }, 60000));
    ASSERT_TRUE(manager.progressViewModel()->isProcessDone())
        << manager.progressViewModel()->title().toStdString();
    ASSERT_EQ(manager.exportedFileURL().size(), 1);
    const fs::path saved = manager.exportedFileURL().first().toLocalFile().toStdString();
    EXPECT_EQ(saved.extension(), c.media == ExportMediaType::VIDEO ? ".mp4" : ".mp3");
    EXPECT_EQ(saved.stem(), picked.stem());

    // One run, of the engine's own list.
    const auto runs = takeRuns();
    ASSERT_EQ(runs.size(), 1U);
    const auto records = QuillfernKit::AudioMixer::engineRecords(built->model.mixAudioFileModel);
    const std::string filter =
        c.media == ExportMediaType::VIDEO
            ? ::AudioMixer().getAudioMixCommandForVideo(clip.string(), records, speed, "x")[6]
            : ::AudioMixer().getAudioMixCommandForAudio(records, speed, "x")[4];
    EXPECT_NE(std::find(runs[0].begin(), runs[0].end(), filter), runs[0].end()) << filter;

    const double length = probedDuration(vocals, "a:0") / speed;
    EXPECT_NEAR(probedDuration(saved, "a:0"), length, 0.1);
    if (c.media == ExportMediaType::VIDEO) {
        EXPECT_NEAR(probedDuration(saved, "v:0"), probedDuration(clip, "v:0") / speed, 0.1);
    }

    // Held against the live mixer's own render, in the middle of the shorter stem.
    const double from = 0.25 * musicSeconds / speed;
    const double to = 0.45 * musicSeconds / speed;
    engine.prepareAndStart(true);
    engine.play();
    const int rate = engine.outputSampleRate();
    const MixSignal preview(engine.render(std::llround(to * rate) + rate / 10), rate);
    const MixSignal exported = decodeStereo(saved, rate);
    const auto sameLevel = [&](const MixSignal &signal, int channel, double tolerance) {
        const double reference = preview.rms(channel, from, to);
        if (reference < 1e-4) {
            EXPECT_LT(signal.rms(channel, from, to), 1e-3) << "channel " << channel;
            return;
        }
        EXPECT_NEAR(decibels(signal.rms(channel, from, to), reference), 0.0, tolerance)
            << "channel " << channel;
    };
    sameLevel(exported, left, 1.0);
    sameLevel(exported, right, 1.0);
    if (c.media == ExportMediaType::AUDIO) {
        const fs::path wav = m_folder.file("list.wav");
        ASSERT_EQ(ChildProcess::run([&] {
                      std::vector<std::string> line = {"ffmpeg", "-v", "error", "-nostdin"};
                      const auto list =
                          ::AudioMixer().getAudioMixCommandForAudio(records, speed, wav.string());
                      line.insert(line.end(), list.begin(), list.end());
                      return line;
                  }())
                      .exitCode,
                  0);
        const MixSignal listed = decodeStereo(wav, rate);
        sameLevel(listed, left, 0.5);
        sameLevel(listed, right, 0.5);
    }

    const auto sameTone = [&](int channel, double tone, int pitch) {
        const double expected = tone * std::pow(2.0, pitch / 12.0);
        const double tolerance = pitch <= -12 ? 0.02 : 0.01;
        EXPECT_NEAR(exported.frequency(channel, from, to), expected, expected * tolerance)
            << "channel " << channel;
    };
    if (c.vocalsVolume > 0) {
        sameTone(left, vocalTone, c.vocalsPitch);
    }
    if (c.musicVolume > 0) {
        sameTone(right, musicTone, c.musicPitch);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MixRows, ExportMixTest,
    testing::Values(
        MixCase{"Unchanged", 44100, 48000, 0, 1.0, 1.0, 0, 0, 100, ExportMediaType::AUDIO},
        MixCase{"HalfSpeed", 44100, 48000, 0, 1.0, 1.0, 0, 0, 50, ExportMediaType::AUDIO},
        MixCase{"DoubleSpeedVideo", 44100, 48000, 0, 1.0, 1.0, 0, 0, 200, ExportMediaType::VIDEO},
        MixCase{"OctaveUpAndDown", 44100, 48000, 0, 1.0, 1.0, 12, -12, 100, ExportMediaType::AUDIO},
        MixCase{"VocalsMutedVideo", 44100, 48000, 0, 0.0, 1.0, 3, 0, 125, ExportMediaType::VIDEO},
        MixCase{"MusicShorterBy1sAt44k", 44100, 44100, 1, 1.0, 0.5, 0, 0, 100,
                ExportMediaType::AUDIO},
        MixCase{"MusicShorterBy9sAt44kVideo", 44100, 44100, 9, 1.0, 1.0, 0, 0, 100,
                ExportMediaType::VIDEO},
        MixCase{"MusicShorterBy1sAt48kVideo", 48000, 48000, 1, 1.0, 1.0, 0, 0, 150,
                ExportMediaType::VIDEO},
        MixCase{"MusicShorterBy9sAt48k", 48000, 48000, 9, 1.0, 1.0, -2, 3, 100,
                ExportMediaType::AUDIO}),
    [](const testing::TestParamInfo<MixCase> &info) { return info.param.name; });
