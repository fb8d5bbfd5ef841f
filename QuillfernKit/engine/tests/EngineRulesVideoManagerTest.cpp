#include "EngineRulesRecords.h"

#include "facades/VideoConverterManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

using namespace EngineRulesRecords;
using C = AudioCodecType;
using F = VideoFileFormatType;
using FR = FrameRateType;
using L = EncodingLevelType;
using P = ProcessModeType;
using Pr = EncodingProfileType;
using Res = ResolutionType;
using V = VideoCodecType;
using Names = std::vector<std::string>;

namespace {

// An H.264 1920x1080 30 fps picture in mp4 with MP3 sound, as probed.
FileInfoModel entry()
{
    return EngineSamples::fileInfoModel();
}

FileInfoModel &at(VideoConverterManager &manager, int position)
{
    return manager.getVideoFileManager().getFileList().at(static_cast<std::size_t>(position));
}

VideoFileInfoModel &videoOf(VideoConverterManager &manager)
{
    return at(manager, 0).getVideoInfoModel();
}

P videoMode(const VideoFileInfoModel &model)
{
    return model.getVideoProcessMode().getSelectedProcessMode();
}

P selectedVideoMode(const VideoConverterManager &manager)
{
    return manager.getVideoProcessModeValidator().getSelectedProcessMode();
}

std::string printed(const std::function<void()> &call)
{
    testing::internal::CaptureStdout();
    call();
    return testing::internal::GetCapturedStdout();
}

template <typename Entry, typename Codec>
void addStreams(FileInfoModel &file, Codec codec, const Names &selected)
{
    for (const char *name : {"NONE", "DEFAULT", "ALL", "A", "B"}) {
        const bool on = std::find(selected.begin(), selected.end(), name) != selected.end();
        if constexpr (std::is_same_v<Entry, SubtitleInfoModel>) {
            file.addSubtitle(SubtitleInfoModel(name, codec, on, ""));
        } else {
            file.addAudioStream(AudioStreamInfoModel(name, codec, on, ""));
        }
    }
}

TEST(EngineRulesVideoManager, ContainerChangeRunsTheWholeCascade)
{
    struct Expected
    {
        V codec;
        P videoMode;
        C audioCodec;
        P audioMode;
        Names subtitles;
        Names streams;
    };
    struct Case
    {
        F container;
        Expected expected;
    };
    const std::vector<Case> cases = {
        // The merge road: everything fits a mov, so both streams are copied.
        {F::MOV, {V::H264, P::FAST, C::LIBMP3LAME, P::FAST, {"B"}, {"A", "B"}}},
        {F::WEBM, {V::VP9, P::CONVERT, C::OPUS, P::CONVERT, {"B"}, {"A", "B"}}},
        {F::FLV, {V::H264, P::FAST, C::LIBMP3LAME, P::FAST, {"NONE"}, {"DEFAULT", "A"}}},
        {F::WMV, {V::H264, P::FAST, C::WMAV2, P::CONVERT, {"NONE"}, {"DEFAULT", "A"}}},
        {F::VOB, {V::MPEG2VIDEO, P::CONVERT, C::AC3, P::CONVERT, {"B"}, {"A", "B"}}},
        {F::MOD, {V::H264, P::FAST, C::LIBMP3LAME, P::FAST, {"NONE"}, {"A", "B"}}},
    };
    for (const Case &c : cases) {
        VideoConverterManager manager;
        FileInfoModel file = entry();
        addStreams<SubtitleInfoModel>(file, SubtitleCodecType::SRT, {"B"});
        addStreams<AudioStreamInfoModel>(file, C::AAC, {"A", "B"});
        manager.getVideoFileManager().addFile(file);
        manager.updateFileFormat(0, c.container);

        const FileInfoModel &result = at(manager, 0);
        const VideoFileInfoModel &video = result.getVideoInfoModel();
        const AudioFileInfoModel &audio = result.getAudioInfoModel();
        const std::string what = "container " + std::to_string(code(c.container));
        EXPECT_EQ(video.getFormat().getSelectedFormat(), c.container) << what;
        EXPECT_EQ(code(video.getCodec().getSelectedCodec()), code(c.expected.codec)) << what;
        EXPECT_EQ(code(videoMode(video)), code(c.expected.videoMode)) << what;
        EXPECT_EQ(code(audio.getCodec().getSelectedCodec()), code(c.expected.audioCodec)) << what;
        EXPECT_EQ(code(audio.getAudioProcessMode().getSelectedProcessMode()),
                  code(c.expected.audioMode))
            << what;
        EXPECT_EQ(selectedNames(result.getSubtitleList()), c.expected.subtitles) << what;
        EXPECT_EQ(selectedNames(result.getAudioStreamList()), c.expected.streams) << what;
        // What every container road keeps: the size, the rate (now marked custom), the bitrate.
        EXPECT_EQ(video.getResolution().getSelectedResolutionType(), Res::P1080) << what;
        EXPECT_EQ(video.getResolution().getSelectedResolution().getWidth(), 1920) << what;
        EXPECT_FLOAT_EQ(video.getFrameRate().getSelectedFrameRate(), 30.0F) << what;
        EXPECT_EQ(video.getFrameRate().getSelectedFrameRateType(), FR::CUSTOM) << what;
        EXPECT_EQ(video.getBitrate().getSelectedBitrate(), 2500) << what;
        EXPECT_EQ(selectedVideoMode(manager), P::FAST) << what;
        EXPECT_TRUE(manager.getAudioConverterManager().getAudioFileManager().getFileList().empty());
    }
}

TEST(EngineRulesVideoManager, LevelChangeKeepsTheFlaggedSizeRateAndBitrate)
{
    // H.264 level 2.0 allows neither 1920x1080 nor 2500 kbit/s, but the cascade
    // runs its size, rate and bitrate steps with the flag set.
    VideoConverterManager manager;
    manager.getVideoFileManager().addFile(entry());
    manager.updateEncodingLevel(0, L::LEVEL_2_0);
    const VideoFileInfoModel &video = videoOf(manager);
    EXPECT_EQ(video.getEncodingLevel().getSelectedEncodingLevel(), L::LEVEL_2_0);
    EXPECT_EQ(video.getResolution().getSelectedResolutionType(), Res::P1080);
    EXPECT_EQ(video.getBitrate().getSelectedBitrate(), 2500);
    EXPECT_FLOAT_EQ(video.getFrameRate().getSelectedFrameRate(), 30.0F);
    EXPECT_EQ(video.getPixelFormat().getSelectedPixelFormat(), PixelFormatType::AUTO);
    EXPECT_EQ(videoMode(video), P::CONVERT);

    // A profile H.264 does not list has no levels but auto, and only AUTO pixels.
    manager.updateEncodingProfile(0, Pr::SIMPLE);
    EXPECT_EQ(videoOf(manager).getEncodingLevel().getSelectedEncodingLevel(), L::AUTO);
    EXPECT_EQ(videoOf(manager).getEncodingProfile().getSelectedEncodingProfile(), Pr::SIMPLE);

    manager.updateCodec(0, V::H265);
    EXPECT_EQ(videoOf(manager).getCodec().getSelectedCodec(), V::H265);
    // The selected simple profile is not H.265's; the original auto profile is.
    EXPECT_EQ(videoOf(manager).getEncodingProfile().getSelectedEncodingProfile(), Pr::AUTO);
}

TEST(EngineRulesVideoManager, SelectedModeChangesOnlyThroughAllFileOperations)
{
    VideoConverterManager empty;
    empty.updateFileFormat(F::MOV);
    EXPECT_EQ(selectedVideoMode(empty), P::CONVERT);
    empty.updateVideoProcessMode(P::FAST);
    EXPECT_EQ(selectedVideoMode(empty), P::FAST);

    struct Case
    {
        const char *what;
        std::function<void(VideoConverterManager &)> change;
        P entryMode;
        P selectedMode;
    };
    // Each case starts from a copyable entry forced to CONVERT by the all-files form.
    const std::vector<Case> cases = {
        {"container by index", [](auto &m) { m.updateFileFormat(0, F::MOV); }, P::FAST, P::CONVERT},
        {"container on all files", [](auto &m) { m.updateFileFormat(F::MOV); }, P::FAST, P::FAST},
        {"container by record", [](auto &m) { m.updateFileFormat(at(m, 0), F::MOV); }, P::FAST,
         P::CONVERT},
        {"codec by index", [](auto &m) { m.updateCodec(0, V::H264); }, P::FAST, P::CONVERT},
        {"codec by record", [](auto &m) { m.updateCodec(videoOf(m), V::H264); }, P::FAST,
         P::CONVERT},
        {"codec on all files", [](auto &m) { m.updateCodec(V::H264); }, P::FAST, P::FAST},
        {"profile by index", [](auto &m) { m.updateEncodingProfile(0, Pr::AUTO); }, P::FAST,
         P::CONVERT},
        {"level on all files", [](auto &m) { m.updateEncodingLevel(L::AUTO); }, P::FAST, P::FAST},
        {"step by index", [](auto &m) { m.updateResolution(0, Res::P1080, true); }, P::FAST,
         P::CONVERT},
        {"step on all files", [](auto &m) { m.updateResolution(Res::P1080, true); }, P::FAST,
         P::FAST},
        {"typed size by index",
         [](auto &m) { m.updateResolution(0, ResolutionModel(1920, 1080), false); }, P::FAST,
         P::CONVERT},
        {"refused typed size",
         [](auto &m) { m.updateResolution(0, ResolutionModel(1921, 1080), false); }, P::CONVERT,
         P::CONVERT},
        {"typed size on all files",
         [](auto &m) { m.updateResolution(ResolutionModel(1920, 1080), false); }, P::FAST, P::FAST},
        {"rate step by index", [](auto &m) { m.updateFrameRate(0, FR::ORIGINAL); }, P::FAST,
         P::CONVERT},
        {"rate step by record", [](auto &m) { m.updateFrameRate(videoOf(m), FR::ORIGINAL); },
         P::FAST, P::CONVERT},
        {"rate step on all files", [](auto &m) { m.updateFrameRate(FR::ORIGINAL); }, P::FAST,
         P::FAST},
        {"typed rate by index", [](auto &m) { m.updateFrameRate(0, 30.0F, false); }, P::FAST,
         P::CONVERT},
        {"typed rate on all files", [](auto &m) { m.updateFrameRate(30.0F, false); }, P::FAST,
         P::FAST},
        {"pixel format by index", [](auto &m) { m.updatePixelFormat(0, PixelFormatType::GRAY); },
         P::FAST, P::CONVERT},
        {"pixel format on all files", [](auto &m) { m.updatePixelFormat(PixelFormatType::GRAY); },
         P::FAST, P::FAST},
        {"bitrate by index", [](auto &m) { m.updateVideoBitrate(0, 3000, false); }, P::CONVERT,
         P::CONVERT},
        {"bitrate on all files", [](auto &m) { m.updateVideoBitrate(3000, false); }, P::CONVERT,
         P::CONVERT},
        {"bitrate by record", [](auto &m) { m.updateVideoBitrate(videoOf(m), 3000, true); },
         P::CONVERT, P::CONVERT},
        {"percentage on all files", [](auto &m) { m.updateVideoBitrateFromPercentage(50, false); },
         P::CONVERT, P::CONVERT},
        {"quality by index", [](auto &m) { m.updateVideoQuality(0, VideoQualityType::AUTO); },
         P::FAST, P::CONVERT},
        {"quality on all files", [](auto &m) { m.updateVideoQuality(VideoQualityType::AUTO); },
         P::FAST, P::FAST},
        {"flip by record", [](auto &m) { m.updateVideoFlip(videoOf(m), VideoFlipType::NO_FLIP); },
         P::FAST, P::CONVERT},
        {"rotation by index", [](auto &m) { m.updateVideoRotation(0, VideoRotationType::NONE); },
         P::FAST, P::CONVERT},
        {"compression off by index", [](auto &m) { m.disableCompression(0); }, P::FAST, P::CONVERT},
        {"compression off on all files", [](auto &m) { m.disableCompression(); }, P::FAST, P::FAST},
        {"compression on by index", [](auto &m) { m.enableCompression(0); }, P::CONVERT,
         P::CONVERT},
        {"high quality on all files", [](auto &m) { m.enableHighQualityCompression(); }, P::CONVERT,
         P::CONVERT},
        {"high quality off by index", [](auto &m) { m.disableHighQualityCompression(0); },
         P::CONVERT, P::CONVERT},
        {"encoder on all files",
         [](auto &m) { m.updateVideoEncodingType(VideoEncodingType::X265); }, P::CONVERT,
         P::CONVERT},
        {"CRF on all files", [](auto &m) { m.updateCRFvalue(20); }, P::CONVERT, P::CONVERT},
        {"preset by index", [](auto &m) { m.updateEncodingPreset(0, PresetType::SLOW); },
         P::CONVERT, P::CONVERT},
        {"mode by index", [](auto &m) { m.updateVideoProcessMode(0, P::FAST); }, P::FAST,
         P::CONVERT},
        {"FAST on all files", [](auto &m) { m.updateVideoProcessMode(P::FAST); }, P::FAST, P::FAST},
        {"list-wide", [](auto &m) { m.updateVideoProcessMode(); }, P::FAST, P::FAST},
        {"a position outside the list", [](auto &m) { m.updateCodec(1, V::H264); }, P::CONVERT,
         P::CONVERT},
    };
    for (const Case &c : cases) {
        VideoConverterManager manager;
        manager.getVideoFileManager().addFile(entry());
        manager.updateVideoProcessMode(P::CONVERT);
        c.change(manager);
        EXPECT_EQ(code(videoMode(videoOf(manager))), code(c.entryMode)) << c.what;
        EXPECT_EQ(code(selectedVideoMode(manager)), code(c.selectedMode)) << c.what;
    }
}

TEST(EngineRulesVideoManager, FrameSizeAndFrameRateWrites)
{
    VideoConverterManager manager;
    FileInfoModel file = entry();
    file.getVideoInfoModel().getEncodingLevel().setSelectedEncodingLevel(L::LEVEL_4_1);
    file.getVideoInfoModel().getFrameRate().setSelectedFrameRateType(FR::FPS_60);
    file.getVideoInfoModel().getFrameRate().setSelectedFrameRate(60.0F);
    manager.getVideoFileManager().addFile(file);

    // A typed size leaves the frame rate alone.
    manager.updateResolution(0, ResolutionModel(1280, 720), false);
    EXPECT_EQ(videoOf(manager).getResolution().getSelectedResolutionType(), Res::CUSTOM);
    EXPECT_EQ(videoOf(manager).getResolution().getSelectedResolution().getHeight(), 720);
    EXPECT_EQ(videoOf(manager).getFrameRate().getSelectedFrameRateType(), FR::FPS_60);

    // A step re-derives it: 60 is beyond level 4.1 at 1080, so the original 30 returns.
    manager.updateResolution(0, Res::P1080, false);
    EXPECT_EQ(videoOf(manager).getResolution().getSelectedResolution().getWidth(), 1920);
    EXPECT_FLOAT_EQ(videoOf(manager).getFrameRate().getSelectedFrameRate(), 30.0F);
    EXPECT_EQ(videoOf(manager).getFrameRate().getSelectedFrameRateType(), FR::CUSTOM);

    struct Case
    {
        float typed;
        bool flag;
        std::string message;
        float stored;
    };
    const std::vector<Case> cases = {
        {29.97F, false, "", 29.97F},
        {30.9F, false, "", 30.9F},
        {31.0F, false,
         "ERROR: Frame rate is higher then the Codec/Profile/Level/Resolution requirement\n",
         30.9F},
        {0.5F, true, "ERROR: Frame rate can not be negative\n", 30.9F},
        {1000.0F, true, "ERROR: Invalid frame rate(High)\n", 30.9F},
        {60.0F, true, "", 60.0F},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(printed([&] { manager.updateFrameRate(0, c.typed, c.flag); }), c.message)
            << c.typed;
        EXPECT_FLOAT_EQ(videoOf(manager).getFrameRate().getSelectedFrameRate(), c.stored)
            << c.typed;
        EXPECT_EQ(videoOf(manager).getFrameRate().getSelectedFrameRateType(), FR::CUSTOM);
    }

    // Refused typed sizes change nothing and print nothing.
    for (const ResolutionModel &size :
         {ResolutionModel(1281, 720), ResolutionModel(0, 720), ResolutionModel(4096, 2160)}) {
        EXPECT_EQ(printed([&] { manager.updateResolution(0, size, false); }), "");
        EXPECT_EQ(videoOf(manager).getResolution().getSelectedResolution().getWidth(), 1920);
    }
    manager.updateResolution(0, ResolutionModel(4096, 2160), true);
    EXPECT_EQ(videoOf(manager).getResolution().getSelectedResolution().getWidth(), 4096);
}

TEST(EngineRulesVideoManager, SubtitleToggles)
{
    VideoConverterManager manager;
    for (int i = 0; i < 2; ++i) {
        FileInfoModel file = entry();
        addStreams<SubtitleInfoModel>(file, SubtitleCodecType::SRT, {"A"});
        manager.getVideoFileManager().addFile(file);
    }
    const auto subtitles = [&](int position) {
        return selectedNames(at(manager, position).getSubtitleList());
    };
    manager.updateSubtitle(0, 4);
    EXPECT_EQ(subtitles(0), (Names{"A", "B"}));
    EXPECT_EQ(subtitles(1), Names{"A"});
    manager.updateSubtitle(0, 4);
    EXPECT_EQ(subtitles(0), Names{"A"});
    manager.updateSubtitle(3);
    EXPECT_EQ(subtitles(0), Names{"NONE"});
    EXPECT_EQ(subtitles(1), Names{"NONE"});
    manager.updateSubtitle(2);
    EXPECT_EQ(subtitles(1), (Names{"ALL", "A", "B"}));
    manager.updateSubtitle(1, 9);
    EXPECT_EQ(subtitles(1), (Names{"ALL", "A", "B"}));
}

TEST(EngineRulesVideoManager, AudioStreamChoicePerContainer)
{
    struct Case
    {
        F container;
        Names before;
        int chosen;
        Names after;
    };
    const std::vector<Case> cases = {
        {F::FLV, {"A"}, 3, {"A"}},
        {F::FLV, {"A"}, 4, {"B"}},
        {F::WMV, {"DEFAULT", "A"}, 2, {"ALL", "A", "B"}},
        {F::WMV, {"NONE"}, 0, {"NONE"}},
        {F::F4V, {"A"}, 0, {"NONE"}},
        {F::MP4, {"A"}, 3, {"NONE"}},
        {F::MP4, {"A"}, 4, {"A", "B"}},
        {F::MKV, {"A", "B"}, 2, {"ALL", "A", "B"}},
        {F::MKV, {"ALL", "A", "B"}, 1, {"DEFAULT", "A"}},
    };
    for (const Case &c : cases) {
        VideoConverterManager manager;
        FileInfoModel file = entry();
        file.getVideoInfoModel().getFormat().setSelectedFormat(c.container);
        addStreams<AudioStreamInfoModel>(file, C::AAC, c.before);
        manager.getVideoFileManager().addFile(file);
        manager.updateAudioStream(0, c.chosen);
        EXPECT_EQ(selectedNames(at(manager, 0).getAudioStreamList()), c.after)
            << "container " << code(c.container) << ", chosen " << c.chosen;
    }
    // The all-files form chooses in every entry.
    VideoConverterManager manager;
    for (const F container : {F::FLV, F::MP4}) {
        FileInfoModel file = entry();
        file.getVideoInfoModel().getFormat().setSelectedFormat(container);
        addStreams<AudioStreamInfoModel>(file, C::AAC, {"A"});
        manager.getVideoFileManager().addFile(file);
    }
    manager.updateAudioStream(4);
    EXPECT_EQ(selectedNames(at(manager, 0).getAudioStreamList()), Names{"B"});
    EXPECT_EQ(selectedNames(at(manager, 1).getAudioStreamList()), (Names{"A", "B"}));

    std::vector<AudioStreamInfoModel> streams = at(manager, 1).getAudioStreamList();
    manager.updateAudioStreamStatus(streams, F::WMV);
    EXPECT_EQ(selectedNames(streams), (Names{"DEFAULT", "A"}));
    std::vector<SubtitleInfoModel> subtitles;
    FileInfoModel withSubtitles = entry();
    addStreams<SubtitleInfoModel>(withSubtitles, SubtitleCodecType::SRT, {"A"});
    subtitles = withSubtitles.getSubtitleList();
    manager.updateSubtitleStatus(subtitles, F::AVI);
    EXPECT_EQ(selectedNames(subtitles), Names{"NONE"});
}

TEST(EngineRulesVideoManager, RemovingEntries)
{
    VideoConverterManager manager;
    for (const char *name : {"/m/a.mp4", "/m/b.mp4", "/m/c.mp4"}) {
        FileInfoModel file = entry();
        file.getVideoInfoModel().getFilePath().setInputPath(name);
        manager.getVideoFileManager().addFile(file);
    }
    const auto inputs = [&] {
        Names names;
        for (int i = 0; i < 3; ++i) {
            names.push_back(manager.getVideoInputFilePath(i));
        }
        return names;
    };
    VideoFileManager &files = manager.getVideoFileManager();
    files.removeFile(-1);
    files.removeFile(3);
    files.removeFile(at(manager, 0));
    EXPECT_EQ(inputs(), (Names{"/m/a.mp4", "/m/b.mp4", "/m/c.mp4"}));
    files.removeFile(0);
    EXPECT_EQ(inputs(), (Names{"/m/b.mp4", "/m/c.mp4", ""}));
}

TEST(EngineRulesVideoManager, SoundOfAnEntry)
{
    VideoConverterManager manager;
    manager.getVideoFileManager().addFile(entry());
    AudioFileInfoModel &audio = at(manager, 0).getAudioInfoModel();

    manager.updateAudioVolume(0, 1.25);
    EXPECT_EQ(audio.getAudioVolume().getAudioVolume(), 1.25F);
    EXPECT_EQ(audio.getAudioProcessMode().getSelectedProcessMode(), P::CONVERT);
    manager.updateAudioVolume(audio, 1.0);
    EXPECT_EQ(audio.getAudioProcessMode().getSelectedProcessMode(), P::FAST);

    manager.updateAudioChannel(0, AudioChannelType::MONO);
    EXPECT_EQ(audio.getChannel().getSelectedChannel(), AudioChannelType::MONO);
    manager.updateAudioSampleRate(0, SampleRateType::HZ_48000);
    EXPECT_EQ(audio.getSampleRate().getSelectedSampleRate(), SampleRateType::HZ_48000);
    EXPECT_EQ(audio.getAudioProcessMode().getSelectedProcessMode(), P::CONVERT);
    manager.updateAudioBitrate(0, AudioBitrateType::KBPS_192);
    EXPECT_EQ(audio.getBitrate().getSelectedBitrate(), 192);
    manager.updateOriginalAudioCodec(0, C::AAC);
    EXPECT_EQ(audio.getCodec().getOriginalCodec(), C::AAC);
    EXPECT_EQ(audio.getCodec().getSelectedCodec(), C::LIBMP3LAME);
    manager.updateAudioCodec(0, C::FLAC);
    EXPECT_EQ(audio.getCodec().getSelectedCodec(), C::FLAC);
    manager.updateAudioFileFormat(0, AudioFileFormatType::MP3);
    EXPECT_EQ(audio.getFormat().getSelectedFileFormat(), AudioFileFormatType::MP3);
    EXPECT_EQ(audio.getCodec().getSelectedCodec(), C::LIBMP3LAME);
    manager.setVideoDisabled(0, true);
    EXPECT_TRUE(audio.getDisableVideo().isVideoDisabled());

    // A record the caller holds; the stored entry keeps its own format.
    AudioFileInfoModel copy = audio;
    manager.updateAudioFileFormat(copy, AudioFileFormatType::WAV);
    EXPECT_EQ(copy.getCodec().getSelectedCodec(), C::PCM_S16LE);
    EXPECT_EQ(audio.getFormat().getSelectedFileFormat(), AudioFileFormatType::MP3);
    EXPECT_TRUE(manager.getAudioConverterManager().getAudioFileManager().getFileList().empty());
}

TEST(EngineRulesVideoManager, AudioProcessModeOfTheEntries)
{
    VideoConverterManager manager;
    manager.getVideoFileManager().addFile(entry());
    FileInfoModel louder = entry();
    louder.getAudioInfoModel().getAudioVolume().setAudioVolume(2.0F);
    manager.getVideoFileManager().addFile(louder);
    const auto modes = [&] {
        return std::vector<int>{
            code(at(manager, 0).getAudioInfoModel().getAudioProcessMode().getSelectedProcessMode()),
            code(
                at(manager, 1).getAudioInfoModel().getAudioProcessMode().getSelectedProcessMode())};
    };
    const auto selected = [&] {
        return manager.getAudioProcessModeValidator().getSelectedProcessMode();
    };
    manager.updateAudioProcessMode(P::CONVERT);
    EXPECT_EQ(modes(), (std::vector<int>{1, 1}));
    EXPECT_EQ(selected(), P::CONVERT);
    manager.updateAudioProcessMode(P::FAST);
    EXPECT_EQ(modes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(selected(), P::FAST);
    manager.updateAudioProcessMode(0, P::CONVERT);
    EXPECT_EQ(modes(), (std::vector<int>{1, 1}));
    EXPECT_EQ(selected(), P::FAST);
    manager.updateAudioProcessMode();
    EXPECT_EQ(modes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(selected(), P::FAST);
    EXPECT_EQ(codes(manager.getSupportedAudioProcessModeList()), (std::vector<int>{0, 1}));
    EXPECT_EQ(codes(manager.getSupportedAudioProcessModeList(1)), std::vector<int>{1});
    EXPECT_EQ(manager.getRecommendedAudioProcessMode(1), P::CONVERT);
    EXPECT_EQ(manager.getRecommendedAudioProcessMode(5), P::CONVERT);
}

void noteFormat(VideoFileFormatType) {}
void noteError(const char *, const char *) {}

TEST(EngineRulesVideoManager, PathsObserverAndQueries)
{
    VideoConverterManager manager;
    manager.getVideoFileManager().addFile(entry());
    manager.updateVideoInputFilePath(0, "/m/in.mp4");
    manager.updateVideoTempFilePath(0, "/m/tmp.mp4");
    manager.updateVideoOutputFilePath(0, "/m/out.mov");
    manager.updateAudioInputFilePath(0, "/m/stem.mp3");
    manager.updateAudioTempFilePath(0, "/m/tmp.mp3");
    manager.updateAudioOutputFilePath(0, "/m/out.mp3");
    manager.renameOutputFileName("other.mov", 0);
    EXPECT_EQ(manager.getVideoInputFilePath(0), "/m/in.mp4");
    EXPECT_EQ(manager.getVideoTempFilePath(0), "/m/tmp.mp4");
    EXPECT_EQ(manager.getVideoOutputFilePath(0), "/m/out.mov");
    EXPECT_EQ(manager.getAudioInputFilePath(0), "/m/stem.mp3");
    EXPECT_EQ(manager.getAudioTempFilePath(0), "/m/tmp.mp3");
    EXPECT_EQ(manager.getAudioOutputFilePath(0), "/m/out.mp3");
    EXPECT_EQ(manager.getVideoOutputFilePath(1), "");

    VideoPropertiesObserver observer;
    observer.updateFormatUI = noteFormat;
    observer.showError = noteError;
    manager.setupVideoPropertiesObserver(observer);
    EXPECT_EQ(manager.getVideoPropertiesObserver().updateFormatUI, &noteFormat);
    EXPECT_EQ(manager.getVideoPropertiesObserver().showError, &noteError);
    EXPECT_EQ(manager.getVideoPropertiesObserver().updateResolutionUI, nullptr);

    const VideoFileInfoModel &video = videoOf(manager);
    EXPECT_EQ(manager.getSupportedFormats(video).size(), 17U);
    EXPECT_EQ(codes(manager.getSupportedVideoCodecs(F::WEBM)), (std::vector<int>{156, 157, 155}));
    EXPECT_EQ(manager.getRecommendedVideoCodec(video), V::H264);
    EXPECT_EQ(manager.getSupportedEncodingProfileList(video).size(), 6U);
    EXPECT_EQ(manager.getRecommendedEncodingProfile(0), Pr::AUTO);
    EXPECT_EQ(manager.getSupportedEncodingLevelList(video).size(), 16U);
    EXPECT_EQ(manager.getRecommendedEncodingLevel(0), L::AUTO);
    EXPECT_EQ(manager.getSupportedResolutionList(video, true).size(), 18U);
    EXPECT_EQ(manager.getRecommendedResolution(0, false), Res::P1080);
    EXPECT_EQ(manager.calculateWidthFromHeight(ResolutionModel(1920, 1080), 720), 1280);
    EXPECT_EQ(manager.calculateHeightFromWidth(ResolutionModel(1920, 1080), 1280), 720);
    EXPECT_EQ(code(manager.getSupportedFrameRateList(video, false).back()), 562);
    EXPECT_EQ(manager.getRecommendedFrameRate(0, false), FR::ORIGINAL);
    EXPECT_EQ(manager.getRecommendedBitrate(0, false), 2500);
    EXPECT_EQ(manager.getSupportedPixelFormats(video).size(), 15U);
    EXPECT_EQ(manager.getRecommendedPixelFormat(0), PixelFormatType::AUTO);
    EXPECT_EQ(manager.getSupportedVideoQualityList(video).size(), 6U);
    EXPECT_EQ(manager.getRecommendedVideoQuality(video), VideoQualityType::AUTO);
    EXPECT_EQ(manager.getSupportedVideoFlip(video).size(), 3U);
    EXPECT_EQ(manager.getRecommendedVideoFlip(video), VideoFlipType::NO_FLIP);
    EXPECT_EQ(manager.getSupportedVideoRotation(video).size(), 4U);
    EXPECT_EQ(manager.getRecommendedVideoRotation(video), VideoRotationType::NONE);
    EXPECT_TRUE(manager.getSupportedSubtitleList(at(manager, 0), false).empty());
    EXPECT_TRUE(manager.getSupportedAudioStreamList(at(manager, 0), true).empty());
    EXPECT_EQ(codes(manager.getSupportedVideoProcessModeList()), (std::vector<int>{0, 1}));
    EXPECT_EQ(codes(manager.getSupportedVideoProcessModeList(0)), (std::vector<int>{0, 1}));
    EXPECT_EQ(codes(manager.getSupportedVideoProcessModeList(3)), std::vector<int>{1});
    EXPECT_EQ(manager.getRecommendedVideoProcessMode(0), P::FAST);
}

} // namespace
