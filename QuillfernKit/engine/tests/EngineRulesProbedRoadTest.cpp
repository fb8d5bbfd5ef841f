#include "facades/AudioConverterManager.h"
#include "facades/VideoConverterManager.h"
#include "probe/AudioInfoParser.h"
#include "probe/VideoInfoParser.h"

#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The two roads every job takes, on records parsed from ffprobe's report of
// real generated media: an audio input forced to mp3, and a video whose
// container becomes mov before a stem is merged back under its picture.
namespace {

using C = AudioCodecType;
using P = ProcessModeType;
using TarnwickTest::TestMedia;

class EngineRulesProbedRoad : public testing::Test
{
protected:
    TarnwickTest::TempFolder folder;
    TestMedia media{folder.path()};

    AudioFileInfoModel probedAudio(const std::filesystem::path &file) const
    {
        return AudioInfoParser().getAudioFileInfoModel(TestMedia::probeJson(file),
                                                       folder.file("out.mp3").string(), "");
    }
};

TEST_F(EngineRulesProbedRoad, AudioInputsForcedToMp3)
{
    struct Case
    {
        std::filesystem::path file;
        AudioChannelType channel;
        SampleRateType rate;
        P mode;
    };
    const std::vector<Case> cases = {
        {media.mp3Tone("tone.mp3"), AudioChannelType::STEREO, SampleRateType::HZ_44100, P::FAST},
        {media.wavTone("surround.wav", {440.0, 1.0, 96000, 6}), AudioChannelType::STEREO,
         SampleRateType::HZ_44100, P::CONVERT},
        {media.wavTone("voice.wav", {300.0, 1.0, 16000, 1}), AudioChannelType::MONO,
         SampleRateType::HZ_16000, P::CONVERT},
    };
    for (const Case &c : cases) {
        AudioConverterManager manager;
        manager.getAudioFileManager().addFile(probedAudio(c.file));
        manager.updateFormat(AudioFileFormatType::MP3);
        const AudioFileInfoModel &model = manager.getAudioFileManager().getFileList().at(0);
        const std::string what = c.file.filename().string();
        EXPECT_EQ(model.getCodec().getSelectedCodec(), C::LIBMP3LAME) << what;
        EXPECT_EQ(model.getChannel().getSelectedChannel(), c.channel) << what;
        EXPECT_EQ(model.getSampleRate().getSelectedSampleRate(), c.rate) << what;
        EXPECT_LE(model.getBitrate().getSelectedBitrate(), 320) << what;
        EXPECT_GE(model.getBitrate().getSelectedBitrate(), 8) << what;
        EXPECT_EQ(model.getAudioProcessMode().getSelectedProcessMode(), c.mode) << what;
        EXPECT_EQ(manager.getProcessModeValidator().getSelectedProcessMode(), c.mode) << what;
    }
}

TEST_F(EngineRulesProbedRoad, VideoMovedIntoMovKeepsBothStreamsCopyable)
{
    const std::filesystem::path input = media.mp4WithSound("clip.mp4", 2.0, "640x360");
    const std::string probe = TestMedia::probeJson(input);
    const std::string nullRunLog = "time=00:00:02.00";
    FileInfoModel entry(
        AudioInfoParser().getAudioFileInfoModel(probe, folder.file("sound.mp3").string(), ""),
        VideoInfoParser().getVideoFileInfoModel(probe, nullRunLog, folder.file("out.mov").string(),
                                                ""));
    VideoConverterManager manager;
    manager.getVideoFileManager().addFile(entry);
    manager.updateFileFormat(0, VideoFileFormatType::MOV);

    const FileInfoModel &result = manager.getVideoFileManager().getFileList().at(0);
    const VideoFileInfoModel &video = result.getVideoInfoModel();
    const VideoFileInfoModel &probed = entry.getVideoInfoModel();
    EXPECT_EQ(video.getFormat().getSelectedFormat(), VideoFileFormatType::MOV);
    EXPECT_EQ(video.getCodec().getSelectedCodec(), VideoCodecType::H264);
    EXPECT_EQ(video.getResolution().getSelectedResolution().getWidth(), 640);
    EXPECT_EQ(video.getResolution().getSelectedResolution().getHeight(), 360);
    EXPECT_FLOAT_EQ(video.getFrameRate().getSelectedFrameRate(),
                    probed.getFrameRate().getOriginalFrameRate());
    EXPECT_EQ(video.getBitrate().getSelectedBitrate(), probed.getBitrate().getOriginalBitrate());
    EXPECT_EQ(video.getVideoProcessMode().getSelectedProcessMode(), P::FAST);
    EXPECT_EQ(result.getAudioInfoModel().getCodec().getSelectedCodec(), C::AAC);
    EXPECT_EQ(result.getAudioInfoModel().getAudioProcessMode().getSelectedProcessMode(), P::FAST);
}

} // namespace
