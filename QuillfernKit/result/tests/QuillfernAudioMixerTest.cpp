#include "QuillfernAudioMixer.h"

#include "arguments/AudioMixer.h"
#include "FFmpegWorkerService.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTimer>

using namespace QuillfernKit;
using Mixer = QuillfernKit::AudioMixer;

namespace {

// A runner that records its lists and ends each run when told to.
class RecordingRunner : public FFmpegWorkerProtocol
{
public:
    void executeFFmpeg(const ArgumentList &arguments, Completion completion) override
    {
        lists.push_back(arguments);
        pending = std::move(completion);
    }
    void executeFFprobe(const ArgumentList &, Completion completion) override
    {
        completion(false, {});
    }
    double getProgress() const override { return progress; }
    void cancel() override {}

    void end(bool success)
    {
        auto completion = std::exchange(pending, nullptr);
        completion(success, "log");
    }

    std::vector<ArgumentList> lists;
    Completion pending;
    double progress = 0;
};

class RecordingListener : public ProgressProtocol
{
public:
    void progressDidUpdate(double progress) override { reports.push_back(progress); }
    std::vector<double> reports;
};

struct Outcome
{
    int calls = 0;
    bool success = false;
    QUrl output;
};

Mixer::Completion recordInto(Outcome &outcome)
{
    return [&outcome](bool success, const QUrl &output) {
        ++outcome.calls;
        outcome.success = success;
        outcome.output = output;
    };
}

class QuillfernAudioMixerTest : public testing::Test
{
protected:
    QString file(const std::string &name) const
    {
        return QString::fromStdString(m_folder.file(name).string());
    }

    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
};

} // namespace

TEST_F(QuillfernAudioMixerTest, EngineRecordsKeepOrderValuesAndPlainPaths)
{
    const QList<MixAudioFileModel> models = {
        {QUrl::fromLocalFile("/w/my vocals.mp3"), 1.0, 0.0F, 44100},
        {QUrl::fromLocalFile("/w/it's \"music\" %20.mp3"), 0.5, 3.0F, 48000}};
    const std::vector<MixAudioFileConfig> records = Mixer::engineRecords(models);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].filePath, "/w/my vocals.mp3");
    EXPECT_EQ(records[0].volume, 1.0);
    EXPECT_EQ(records[0].semitones, 0.0F);
    EXPECT_EQ(records[0].sampleRate, 44100);
    EXPECT_EQ(records[1].filePath, "/w/it's \"music\" %20.mp3");
    EXPECT_EQ(records[1].volume, 0.5);
    EXPECT_EQ(records[1].semitones, 3.0F);
    EXPECT_EQ(records[1].sampleRate, 48000);
    EXPECT_TRUE(Mixer::engineRecords({}).empty());
}

TEST_F(QuillfernAudioMixerTest, RunsTheEngineListAndReportsTheRunnersPercent)
{
    RecordingRunner runner;
    RecordingListener listener;
    Mixer mixer(&runner, &listener);
    const QList<MixAudioFileModel> models = {{QUrl::fromLocalFile("/w/v a.mp3"), 1.0, 0.0F, 44100},
                                             {QUrl::fromLocalFile("/w/m.mp3"), 0.5, 3.0F, 44100}};
    Outcome outcome;
    mixer.mixVideo(QUrl::fromLocalFile("/w/clip one.mp4"), models, 1.5,
                   QUrl::fromLocalFile("/w/out put.mp4"), recordInto(outcome));
    ASSERT_EQ(runner.lists.size(), 1U);
    EXPECT_EQ(runner.lists[0],
              ::AudioMixer().getAudioMixCommandForVideo(
                  "/w/clip one.mp4", Mixer::engineRecords(models), 1.5, "/w/out put.mp4"));
    EXPECT_TRUE(mixer.isMixing());

    runner.progress = 42.5;
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return !listener.reports.empty(); }, 2000));
    EXPECT_EQ(listener.reports.back(), 42.5);

    runner.end(false);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.output, QUrl::fromLocalFile("/w/out put.mp4"));
    EXPECT_FALSE(mixer.isMixing());
    const std::size_t reports = listener.reports.size();
    TarnwickTest::processEventsFor(500);
    EXPECT_EQ(listener.reports.size(), reports);

    mixer.mixAudio(models, 0.75, QUrl::fromLocalFile("/w/mix.mp3"), recordInto(outcome));
    ASSERT_EQ(runner.lists.size(), 2U);
    EXPECT_EQ(runner.lists[1], ::AudioMixer().getAudioMixCommandForAudio(
                                   Mixer::engineRecords(models), 0.75, "/w/mix.mp3"));
    runner.end(true);
    EXPECT_EQ(outcome.calls, 2);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.output, QUrl::fromLocalFile("/w/mix.mp3"));
}

TEST_F(QuillfernAudioMixerTest, ANonLocalAddressFailsBeforeFFmpeg)
{
    RecordingRunner runner;
    Mixer mixer(&runner, nullptr);
    const QList<MixAudioFileModel> remote = {{QUrl("https://example.com/v.mp3"), 1.0, 0.0F, 44100},
                                             {QUrl::fromLocalFile("/w/m.mp3"), 1.0, 0.0F, 44100}};
    const QList<MixAudioFileModel> local = {{QUrl::fromLocalFile("/w/v.mp3"), 1.0, 0.0F, 44100},
                                            {QUrl::fromLocalFile("/w/m.mp3"), 1.0, 0.0F, 44100}};
    Outcome audio;
    Outcome video;
    Outcome output;
    mixer.mixAudio(remote, 1.0, QUrl::fromLocalFile("/w/o.mp3"), recordInto(audio));
    mixer.mixVideo(QUrl("qrc:/clip.mp4"), local, 1.0, QUrl::fromLocalFile("/w/o.mp4"),
                   recordInto(video));
    mixer.mixAudio(local, 1.0, QUrl("ftp://host/o.mp3"), recordInto(output));
    // The completion still comes later, as after a run.
    EXPECT_EQ(audio.calls + video.calls + output.calls, 0);
    ASSERT_TRUE(TarnwickTest::waitUntil(
        [&] { return audio.calls == 1 && video.calls == 1 && output.calls == 1; }, 2000));
    EXPECT_FALSE(audio.success || video.success || output.success);
    EXPECT_EQ(output.output, QUrl("ftp://host/o.mp3"));
    EXPECT_TRUE(runner.lists.empty());
}

TEST_F(QuillfernAudioMixerTest, NamesWithSpacesQuotesAndEscapesReachFFmpegAsTheyAre)
{
    Tarnwick::FFmpegWorkerService runner;
    Mixer mixer(&runner, nullptr);
    const auto vocals = m_media.wavTone("it's a \"vocal\" %20.wav", {440.0, 1.0, 44100, 2});
    const auto music = m_media.wavTone("music %41 take 2.wav", {660.0, 1.0, 44100, 2});
    const QList<MixAudioFileModel> models = {
        {QUrl::fromLocalFile(QString::fromStdString(vocals.string())), 1.0, 0.0F, 44100},
        {QUrl::fromLocalFile(QString::fromStdString(music.string())), 1.0, 0.0F, 44100}};
    const QUrl output = QUrl::fromLocalFile(file("the \"mix\" %20.wav"));
    Outcome outcome;
    mixer.mixAudio(models, 1.0, output, recordInto(outcome));
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return outcome.calls == 1; }, 30000));
    EXPECT_TRUE(outcome.success);
    EXPECT_TRUE(QFileInfo(file("the \"mix\" %20.wav")).size() > 0);
    EXPECT_FALSE(QFileInfo::exists(file("the \"mix\"  .wav")));
}

TEST_F(QuillfernAudioMixerTest, WritesIntoAWorkingFolderOfItsOwn)
{
    RecordingRunner runner;
    Mixer first(&runner, nullptr);
    Mixer second(&runner, nullptr);
    const QString one = first.workingFiles().getFileURL("temp_video.mp4");
    const QString two = second.workingFiles().getFileURL("temp_video.mp4");
    EXPECT_NE(one, two);
    EXPECT_TRUE(one.contains("/V3_TEMP_FILES/"));
    EXPECT_TRUE(QFileInfo(QFileInfo(one).path()).isDir());
}
