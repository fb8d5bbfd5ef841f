#include "NRDemoCardViewModel.h"
#include "DemoCardPlayback.h"
#include "MessageCapture.h"
#include "NRDemoFileProvider.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

#include <functional>
#include <string>

using QuillfernKit::DemoCardViewModel;
using QuillfernKit::FileInfoModel;
using QuillfernKit::NRDemoCardViewModel;
using QuillfernKit::NRDemoFileProvider;
using QuillfernKit::PlayerState;
using QuillfernKit::PreviewMode;

namespace {

const QString denoisedMessage = "NRDemoCardViewModel :: nrv3OutputPath is nil or empty";

FileInfoModel sampleRecord()
{
    FileInfoModel info;
    info.filePath = "/demo/nr_sample_file.mp3";
    info.fileFormat = "mp3";
    info.duration = 6000;
    info.nrv3DenoiseFilePath = "/demo/nr_ml_denoised_file.mp3";
    info.nrv3OutputPath = "/demo/nr_ml_denoised_file.mp3";
    return info;
}

TEST(NRDemoCardViewModel, AFreshCardHoldsTheDenoisedProgramSamplePaused)
{
    const FileInfoModel sample = NRDemoFileProvider::getNRDemoFileInfo();
    NRDemoCardViewModel card;

    EXPECT_EQ(card.selectedMode(), PreviewMode::nr_v3);
    EXPECT_EQ(card.selectedModeIndex(), 1);
    EXPECT_EQ(card.model().filePath, sample.filePath);
    EXPECT_EQ(card.duration(), sample.duration);
    EXPECT_GT(card.duration(), 0);
    ASSERT_NE(card.playerVM()->player(), nullptr);
    EXPECT_EQ(card.playerVM()->player()->source(), QUrl::fromLocalFile(*sample.nrv3OutputPath));
    EXPECT_EQ(card.playerVM()->playerState(), PlayerState::pause);
    EXPECT_EQ(card.playerVM()->player()->playbackState(), QMediaPlayer::StoppedState);
}

struct ModeCase
{
    PreviewMode mode;
    int index;
    QString url;
};

class NRDemoCardModes : public testing::TestWithParam<ModeCase>
{
};

TEST_P(NRDemoCardModes, EachModePreviewsItsFileUnderTheSameTexts)
{
    const ModeCase &param = GetParam();
    NRDemoCardViewModel card(sampleRecord());
    const MessageCapture messages;

    card.setSelectedModeIndex(param.index);

    EXPECT_EQ(card.selectedMode(), param.mode);
    EXPECT_EQ(card.selectedModeIndex(), param.index);
    EXPECT_EQ(card.getPreviewURL(), QUrl::fromLocalFile(param.url));
    EXPECT_EQ(card.getViewTitle(), "Denoise Audio");
    EXPECT_EQ(card.getViewSubtitle(), "Listen to a sample to hear how our AI Noise Reducer works!");
    EXPECT_EQ(card.previewModeLabels(), (QStringList{"Original", "Denoised"}));
    EXPECT_TRUE(messages.linesStartingWith("NRDemoCardViewModel").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, NRDemoCardModes,
    testing::Values(ModeCase{PreviewMode::original, 0, "/demo/nr_sample_file.mp3"},
                    ModeCase{PreviewMode::nr_v3, 1, "/demo/nr_ml_denoised_file.mp3"}),
    [](const testing::TestParamInfo<ModeCase> &info) {
        return "Index" + std::to_string(info.param.index);
    });

struct MissingOutputCase
{
    const char *name;
    std::function<void(FileInfoModel &)> change;
};

class NRDemoCardMissingOutput : public testing::TestWithParam<MissingOutputCase>
{
};

TEST_P(NRDemoCardMissingOutput, PrintsOncePerCallAndGivesTheEmptyURL)
{
    FileInfoModel record = sampleRecord();
    GetParam().change(record);
    NRDemoCardViewModel card(record);
    const MessageCapture messages;

    EXPECT_TRUE(card.getPreviewURL().isEmpty());
    EXPECT_TRUE(card.getPreviewURL().isEmpty());
    EXPECT_EQ(messages.linesStartingWith(denoisedMessage).size(), 2);

    // The sample itself still plays.
    card.setSelectedMode(PreviewMode::original);
    EXPECT_EQ(card.getPreviewURL(), QUrl::fromLocalFile("/demo/nr_sample_file.mp3"));
    EXPECT_EQ(messages.linesStartingWith("NRDemoCardViewModel").size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, NRDemoCardMissingOutput,
    testing::Values(MissingOutputCase{"Empty", [](FileInfoModel &r) { r.nrv3OutputPath = ""; }},
                    MissingOutputCase{"Absent", [](FileInfoModel &r) { r.nrv3OutputPath.reset(); }},
                    // The preview is the output, whatever the denoised file's own path.
                    MissingOutputCase{"AbsentWithDenoisedFile",
                                      [](FileInfoModel &r) {
                                          r.nrv3OutputPath.reset();
                                          r.nrv3DenoiseFilePath = "/demo/other.mp3";
                                      }}),
    [](const testing::TestParamInfo<MissingOutputCase> &info) {
        return std::string(info.param.name);
    });

TEST(NRDemoCardViewModel, AnEmptyRecordGivesLengthZeroAndEmptyURLs)
{
    const MessageCapture messages;
    NRDemoCardViewModel card{FileInfoModel()};

    EXPECT_EQ(card.duration(), 0);
    EXPECT_TRUE(card.getPreviewURL().isEmpty());
    card.setSelectedMode(PreviewMode::original);
    EXPECT_TRUE(card.getPreviewURL().isEmpty());
    // The denoised preview asked for twice (making the player and above);
    // the sample says nothing.
    EXPECT_EQ(messages.linesStartingWith(denoisedMessage).size(), 2);
    EXPECT_EQ(messages.linesStartingWith("NRDemoCardViewModel").size(), 2);
    // A player holding the empty URL plays nothing.
    EXPECT_TRUE(card.playerVM()->player() == nullptr ||
                card.playerVM()->player()->source().isEmpty());
}

TEST(NRDemoCardViewModel, OnlyAChangeOfModeIsPublished)
{
    NRDemoCardViewModel card(sampleRecord());
    QSignalSpy changes(&card, &DemoCardViewModel::selectedModeChanged);

    card.setSelectedModeIndex(1);
    card.setSelectedModeIndex(-1);
    card.setSelectedModeIndex(2);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(card.selectedMode(), PreviewMode::nr_v3);

    card.setSelectedModeIndex(0);
    card.setSelectedMode(PreviewMode::original);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(card.selectedMode(), PreviewMode::original);
}

TEST(NRDemoCardViewModel, TheEndOfTheCurrentItemSetsFinishOnce)
{
    NRDemoCardViewModel card;

    EXPECT_EQ(finishesAtTheEndOfTheLastPreview(card, {0, 1, 0}), 1);
    EXPECT_EQ(card.playerVM()->player()->source(), card.getPreviewURL());
    EXPECT_TRUE(card.playerVM()->player()->source().toString().endsWith("/nr_sample_file.mp3"));
}

} // namespace
