#include "EngineSamples.h"
#include "facades/NoiseReducerPropertyManager.h"
#include "facades/QuillfernPropertyManager.h"
#include "JobHosts.h"
#include "ProbeFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using Args = std::vector<std::string>;

namespace {

const char *const kFastModeMessage = "Fast Process Mode can't be enabled because the original "
                                     "video settings don't match your selected settings.";

struct RecordingDelegate : UserInterfaceUpdateProtocol
{
    void showError(const std::string &title, const std::string &message) override
    {
        errors.emplace_back(title, message);
    }
    std::vector<std::pair<std::string, std::string>> errors;
};

std::vector<VideoFileFormatType> g_formats;
std::vector<ResolutionType> g_resolutions;

void recordFormat(VideoFileFormatType format)
{
    g_formats.push_back(format);
}

void recordResolution(ResolutionType resolution)
{
    g_resolutions.push_back(resolution);
}

template <typename Facade> void addVideo(Facade &facade, const std::string &out = "/work/a.mp3")
{
    facade.addVideoFileInfo(ProbeFixtures::probe("mp4"), ProbeFixtures::log("mp4"),
                            "/media/input.mp4", out);
}

template <typename Facade> void addAudio(Facade &facade, const std::string &out = "/work/b.mp3")
{
    facade.addAudioFileInfo(ProbeFixtures::probe("wav6"), ProbeFixtures::log("wav6"),
                            "/media/input.wav", out);
}

} // namespace

TEST(Facade, AddingPlacesThePathsAsTheJobsExpect)
{
    QuillfernPropertyManager facade;
    EXPECT_EQ(facade.getStreamType(), StreamType::AUDIO);
    addAudio(facade);
    EXPECT_EQ(facade.getAudioInputFilePath(0), "/media/input.wav");
    EXPECT_EQ(facade.getAudioOutputFilePath(0), "/media/input.wav");
    EXPECT_EQ(facade.getAudioTempFilePath(0), "/work/b.mp3");

    addVideo(facade);
    EXPECT_EQ(facade.getVideoInputFilePath(0), "/media/input.mp4");
    EXPECT_EQ(facade.getVideoOutputFilePath(0), "/media/input.mp4");
    EXPECT_EQ(facade.getVideoTempFilePath(0), "/work/a.mp3");

    EXPECT_EQ(facade.getFileInfoCommand("/media/x.mp3"),
              (Args{"-v", "error", "-show_format", "-show_streams", "-print_format", "json",
                    "/media/x.mp3"}));
    EXPECT_EQ(facade.getNilInfoRetrieveCommand("/media/x.mp3"),
              (Args{"-i", "/media/x.mp3", "-c", "copy", "-f", "null", "/dev/null"}));
}

TEST(Facade, StreamTypeRoutesTheAudioMembers)
{
    QuillfernPropertyManager facade;
    addAudio(facade);
    addVideo(facade);

    facade.updateStreamType(StreamType::VIDEO);
    facade.updateAudioOutputFilePath(0, "/out/video-sound.mp3");
    EXPECT_EQ(facade.getAudioOutputFilePath(0), "/out/video-sound.mp3");
    facade.updateStreamType(StreamType::AUDIO);
    EXPECT_EQ(facade.getAudioOutputFilePath(0), "/media/input.wav");

    facade.updateStreamType(static_cast<StreamType>(1234));
    facade.updateAudioOutputFilePath(0, "/out/audio.mp3");
    EXPECT_EQ(facade.getAudioOutputFilePath(0), "/out/audio.mp3");
    facade.updateStreamType(StreamType::VIDEO);
    EXPECT_EQ(facade.getAudioOutputFilePath(0), "/out/video-sound.mp3");
}

TEST(Facade, AudioFormatUnderAudioSetsEveryEntry)
{
    NoiseReducerPropertyManager facade;
    addAudio(facade, "/work/one.mp3");
    facade.addAudioFileInfo(ProbeFixtures::probe("m4a"), "ignored", "/media/input.m4a",
                            "/work/two.mp3");
    facade.updateFormat(AudioFileFormatType::MP3, 5);
    facade.updateAudioOutputFilePath(0, "/out/one.mp3");
    facade.updateAudioOutputFilePath(1, "/out/two.mp3");
    EXPECT_EQ(facade.getAudioConvertCommand(0).back(), "/out/one.mp3");
    EXPECT_EQ(facade.getAudioConvertCommand(1).back(), "/out/two.mp3");
    EXPECT_EQ(facade.getAudioConvertCommand(1)[4], "-acodec");
    EXPECT_EQ(facade.getAudioConvertCommand(1)[5], "libmp3lame");
}

TEST(Facade, SecondArgumentOfAddAudioFileInfoIsNotUsed)
{
    QuillfernPropertyManager first;
    QuillfernPropertyManager second;
    first.addAudioFileInfo(ProbeFixtures::probe("mp3"), "", "/media/input.mp3", "/w/o.mp3");
    second.addAudioFileInfo(ProbeFixtures::probe("mp3"), "time=00:09:09.00", "/media/input.mp3",
                            "/w/o.mp3");
    EXPECT_EQ(first.getAudioConvertCommand(0), second.getAudioConvertCommand(0));
}

TEST(Facade, ExtractionForcesMp3OnACopyOnly)
{
    QuillfernPropertyManager facade;
    facade.updateStreamType(StreamType::VIDEO);
    addVideo(facade);
    facade.updateAudioOutputFilePath(0, "/out/sound.mp3");
    // The stored audio half keeps the mp4 container: a conversion of it writes .mp4.
    const Args extraction = facade.getAudioExtractionCommand(0);
    EXPECT_EQ(extraction, (Args{"-y", "-hide_banner", "-i", "/media/input.mp4", "-vn", "-c:a",
                                "libmp3lame", "-b:a", "69k", "/out/sound.mp3"}));
    NoiseReducerPropertyManager denoise;
    denoise.updateStreamType(StreamType::VIDEO);
    addVideo(denoise);
    denoise.updateAudioOutputFilePath(0, "/out/sound.m4a");
    EXPECT_EQ(denoise.getAudioConvertCommand(0).back(), "/out/sound.mp4");
    EXPECT_EQ(denoise.getAudioExtractionCommand(0)[6], "libmp3lame");
    EXPECT_EQ(denoise.getAudioConvertCommand(0).back(), "/out/sound.mp4");
}

TEST(Facade, FormatAndResolutionUpdatesCallTheirCallbacks)
{
    g_formats.clear();
    g_resolutions.clear();
    QuillfernPropertyManager facade;
    facade.getVideoPropertiesObserver().updateFormatUI = &recordFormat;
    facade.getVideoPropertiesObserver().updateResolutionUI = &recordResolution;
    facade.updateStreamType(StreamType::VIDEO);
    addVideo(facade);

    facade.updateFormat(VideoFileFormatType::MOV, 0);
    // No entry at index 3: nothing changes, the callback still hears the request.
    facade.updateFormat(VideoFileFormatType::MKV, 3);
    EXPECT_EQ(g_formats, (std::vector<VideoFileFormatType>{VideoFileFormatType::MOV,
                                                           VideoFileFormatType::MKV}));
    facade.updateResolution(ResolutionType::P144, 0);
    facade.updateResolution(ResolutionType::P120);
    EXPECT_EQ(g_resolutions,
              (std::vector<ResolutionType>{ResolutionType::P144, ResolutionType::P120}));

    // Typed sizes change nothing and call nothing.
    facade.updateResolution(ResolutionModel(100, 100), 0);
    facade.updateResolution(ResolutionModel(100, 100));
    EXPECT_EQ(g_resolutions.size(), 2u);
}

TEST(Facade, MissingEntriesGiveEmptyListsAndPaths)
{
    NoiseReducerPropertyManager facade;
    EXPECT_TRUE(facade.getAudioConvertCommand(0).empty());
    EXPECT_TRUE(facade.getVideoConvertCommand(0).empty());
    EXPECT_TRUE(facade.getAudioExtractionCommand(0).empty());
    EXPECT_TRUE(facade.getAudioVideoMergeCommand(-1).empty());
    EXPECT_TRUE(facade.getSupportedFormatList(0).empty());
    EXPECT_TRUE(facade.getSupportedResolutionList(0).empty());
    EXPECT_TRUE(facade.getSupportedVideoQualityList(0).empty());
    EXPECT_EQ(facade.getAudioInputFilePath(2), "");
    EXPECT_EQ(facade.getVideoOutputFilePath(0), "");
    facade.updateAudioOutputFilePath(4, "/x.mp3");
    facade.updateVideoOutputFilePath(4, "/x.mov");
    facade.updateAudioVolume(4, 2.0f);
    QuillfernPropertyManager separation;
    EXPECT_TRUE(separation.getAudioConvertCommand(0).empty());
}

TEST(Facade, ReencodingIsReappliedAfterAPictureChange)
{
    QuillfernPropertyManager facade;
    facade.updateStreamType(StreamType::VIDEO);
    addVideo(facade);
    facade.updateVideoCurrentProcessMode(ProcessModeType::CONVERT);
    facade.updateFormat(VideoFileFormatType::MOV, 0);
    NoiseReducerPropertyManager denoise;
    denoise.updateStreamType(StreamType::VIDEO);
    addVideo(denoise);
    denoise.updateVideoCurrentProcessMode(ProcessModeType::CONVERT);
    denoise.updateFormat(VideoFileFormatType::MOV, 0);
    // The whole-file list re-encodes the picture instead of copying it.
    const Args list = denoise.getVideoConvertCommand(0);
    ASSERT_GE(list.size(), 6u);
    EXPECT_EQ(list[4], "-vcodec");
    EXPECT_NE(list[5], "copy");
    EXPECT_EQ(list.back(), "/media/input.mov");
}

TEST(Facade, VolumeOfTheNoiseReducer)
{
    NoiseReducerPropertyManager facade;
    addAudio(facade);
    facade.updateFormat(AudioFileFormatType::MP3, 0);
    facade.updateAudioVolume(0, 1.25f);
    facade.updateAudioVolume(3.0f);
    const Args list = facade.getAudioConvertCommand(0);
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[list.size() - 3], "-filter:a");
    EXPECT_EQ(list[list.size() - 2], "volume=1.250000");

    facade.updateStreamType(StreamType::VIDEO);
    addVideo(facade);
    facade.updateAudioVolume(0, 0.5f);
    const Args video = facade.getAudioConvertCommand(0);
    EXPECT_EQ(video[video.size() - 2], "volume=0.500000");
}

TEST(Facade, PossibleProcessMode)
{
    const QuillfernPropertyManager facade;
    VideoFileInfoModel model = EngineSamples::videoModel();
    EXPECT_EQ(facade.getPossibleProcessMode(model, false), ProcessModeType::FAST);
    EXPECT_EQ(facade.getPossibleProcessMode(model, true), ProcessModeType::CONVERT);
    model.getVideoFlip().setSelectedVideoFlip(VideoFlipType::HFLIP);
    EXPECT_EQ(facade.getPossibleProcessMode(model, true), ProcessModeType::FAST);
}

TEST(JobHosts, FastModeAlertReachesTheNewestSeparationHost)
{
    auto firstDelegate = std::make_shared<RecordingDelegate>();
    auto secondDelegate = std::make_shared<RecordingDelegate>();
    SeparationJobHost first(firstDelegate);
    SeparationJobHost second(secondDelegate);
    EXPECT_EQ(SeparationJobHost::current(), &second);

    first.manager().showErrorMessageForFastMode();
    EXPECT_TRUE(firstDelegate->errors.empty());
    ASSERT_EQ(secondDelegate->errors.size(), 1u);
    EXPECT_EQ(secondDelegate->errors[0].first, "Alert!");
    EXPECT_EQ(secondDelegate->errors[0].second, kFastModeMessage);

    // Null texts become the fixed fall-backs.
    second.manager().getVideoPropertiesObserver().showError(nullptr, nullptr);
    second.manager().getVideoPropertiesObserver().showError("Title", nullptr);
    ASSERT_EQ(secondDelegate->errors.size(), 3u);
    EXPECT_EQ(secondDelegate->errors[1],
              std::make_pair(std::string("Error"), std::string("Unknown Error Occured!")));
    EXPECT_EQ(secondDelegate->errors[2],
              std::make_pair(std::string("Title"), std::string("Unknown Error Occured!")));

    SeparationJobHost withoutDelegate(nullptr);
    withoutDelegate.manager().showErrorMessageForFastMode();
    EXPECT_EQ(secondDelegate->errors.size(), 3u);
}

TEST(JobHosts, NoiseReductionHostHoldsItsDelegateWeakly)
{
    auto delegate = std::make_shared<RecordingDelegate>();
    auto errors = delegate;
    NoiseReductionJobHost host(delegate);
    delegate.reset();
    host.manager().getVideoPropertiesObserver().showError(nullptr, "Bad file");
    ASSERT_EQ(errors->errors.size(), 1u);
    EXPECT_EQ(errors->errors[0], std::make_pair(std::string("Error"), std::string("Bad file")));

    std::weak_ptr<UserInterfaceUpdateProtocol> gone;
    {
        auto shortLived = std::make_shared<RecordingDelegate>();
        gone = shortLived;
    }
    NoiseReductionJobHost orphan(gone);
    orphan.manager().showErrorMessageForFastMode();
    EXPECT_EQ(errors->errors.size(), 1u);

    // Without a showError callback the alert does nothing.
    NoiseReducerPropertyManager bare;
    bare.showErrorMessageForFastMode();
    SUCCEED();
}
