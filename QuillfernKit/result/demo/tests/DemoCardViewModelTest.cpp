#include "DemoCardViewModel.h"
#include "DemoCardPlayback.h"
#include "DemoFileProvider.h"
#include "MessageCapture.h"
#include "TWKDemoCardViewModel.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

#include <functional>
#include <string>

using QuillfernKit::DemoCardViewModel;
using QuillfernKit::DemoFileProvider;
using QuillfernKit::PlayerState;
using QuillfernKit::QuillfernFileInfo;
using QuillfernKit::TWK_PreviewMode;
using QuillfernKit::TWKDemoCardViewModel;

namespace {

const QString vocalMessage = "TWKDemoCardViewModel :: vocalOutputPath is nil or empty";
const QString musicMessage = "TWKDemoCardViewModel :: musicOutputPath is nil or empty";

QuillfernFileInfo sampleRecord()
{
    QuillfernFileInfo info;
    info.filePath = "/demo/twk_sample_file.mp3";
    info.fileFormat = "mp3";
    info.duration = 4000;
    info.vocalOutputPath = "/demo/twk_vocal_file.mp3";
    info.musicOutputPath = "/demo/twk_music_file.mp3";
    return info;
}

TEST(DemoCardViewModel, TheBaseCardHasNoSampleTextsOrChoice)
{
    DemoCardViewModel card;

    EXPECT_EQ(card.getViewTitle(), QString());
    EXPECT_EQ(card.getViewSubtitle(), QString());
    EXPECT_EQ(card.getPreviewURL(), QUrl::fromLocalFile(QString()));
    EXPECT_TRUE(card.getPreviewURL().isEmpty());
    EXPECT_EQ(card.duration(), 0);
    EXPECT_TRUE(card.previewModeLabels().isEmpty());
    EXPECT_EQ(card.selectedModeIndex(), -1);
    card.setSelectedModeIndex(0);
    EXPECT_EQ(card.selectedModeIndex(), -1);
    ASSERT_NE(card.playerVM(), nullptr);
    EXPECT_EQ(card.playerVM()->player(), nullptr);
}

TEST(TWKDemoCardViewModel, AFreshCardHoldsTheVocalsOfTheProgramsSample)
{
    const QuillfernFileInfo sample = DemoFileProvider::getTWKDemoFileInfo();
    TWKDemoCardViewModel card;

    EXPECT_EQ(card.selectedMode(), TWK_PreviewMode::vocal);
    EXPECT_EQ(card.selectedModeIndex(), 1);
    EXPECT_EQ(card.model().filePath, sample.filePath);
    EXPECT_EQ(card.duration(), sample.duration);
    EXPECT_GT(card.duration(), 0);
    ASSERT_NE(card.playerVM()->player(), nullptr);
    EXPECT_EQ(card.playerVM()->player()->source(), QUrl::fromLocalFile(*sample.vocalOutputPath));
    EXPECT_EQ(card.playerVM()->playerState(), PlayerState::pause);
    EXPECT_EQ(card.playerVM()->player()->playbackState(), QMediaPlayer::StoppedState);
}

struct ModeCase
{
    TWK_PreviewMode mode;
    int index;
    QString url;
};

class TWKDemoCardModes : public testing::TestWithParam<ModeCase>
{
};

TEST_P(TWKDemoCardModes, EachModePreviewsItsFileUnderTheSameTexts)
{
    const ModeCase &param = GetParam();
    TWKDemoCardViewModel card(sampleRecord());
    const MessageCapture messages;

    card.setSelectedModeIndex(param.index);

    EXPECT_EQ(card.selectedMode(), param.mode);
    EXPECT_EQ(card.selectedModeIndex(), param.index);
    EXPECT_EQ(card.getPreviewURL(), QUrl::fromLocalFile(param.url));
    EXPECT_EQ(card.getViewTitle(), "Separate Vocal & Music");
    EXPECT_EQ(card.getViewSubtitle(), "Listen to a sample to hear how our AI Tarnwick works!");
    EXPECT_EQ(card.previewModeLabels(), (QStringList{"Original", "Vocals", "Instruments"}));
    EXPECT_TRUE(messages.linesStartingWith("TWKDemoCardViewModel").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TWKDemoCardModes,
    testing::Values(ModeCase{TWK_PreviewMode::original, 0, "/demo/twk_sample_file.mp3"},
                    ModeCase{TWK_PreviewMode::vocal, 1, "/demo/twk_vocal_file.mp3"},
                    ModeCase{TWK_PreviewMode::music, 2, "/demo/twk_music_file.mp3"}),
    [](const testing::TestParamInfo<ModeCase> &info) {
        return "Index" + std::to_string(info.param.index);
    });

struct MissingStemCase
{
    const char *name;
    std::function<void(QuillfernFileInfo &)> change;
    TWK_PreviewMode mode;
    QString message;
};

class TWKDemoCardMissingStems : public testing::TestWithParam<MissingStemCase>
{
};

TEST_P(TWKDemoCardMissingStems, PrintsOncePerCallAndGivesTheEmptyURL)
{
    const MissingStemCase &param = GetParam();
    QuillfernFileInfo record = sampleRecord();
    param.change(record);
    TWKDemoCardViewModel card(record);
    card.setSelectedMode(param.mode);
    const MessageCapture messages;

    EXPECT_TRUE(card.getPreviewURL().isEmpty());
    EXPECT_TRUE(card.getPreviewURL().isEmpty());

    EXPECT_EQ(messages.linesStartingWith("TWKDemoCardViewModel").size(), 2);
    EXPECT_EQ(messages.linesStartingWith(param.message).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Stems, TWKDemoCardMissingStems,
    testing::Values(
        MissingStemCase{"EmptyVocal", [](QuillfernFileInfo &r) { r.vocalOutputPath = ""; },
                        TWK_PreviewMode::vocal, vocalMessage},
        MissingStemCase{"AbsentVocal", [](QuillfernFileInfo &r) { r.vocalOutputPath.reset(); },
                        TWK_PreviewMode::vocal, vocalMessage},
        MissingStemCase{"EmptyMusic", [](QuillfernFileInfo &r) { r.musicOutputPath = ""; },
                        TWK_PreviewMode::music, musicMessage},
        MissingStemCase{"AbsentMusic", [](QuillfernFileInfo &r) { r.musicOutputPath.reset(); },
                        TWK_PreviewMode::music, musicMessage}),
    [](const testing::TestParamInfo<MissingStemCase> &info) {
        return std::string(info.param.name);
    });

TEST(TWKDemoCardViewModel, AnEmptyRecordGivesLengthZeroAndEmptyURLs)
{
    const MessageCapture messages;
    TWKDemoCardViewModel card{QuillfernFileInfo()};

    EXPECT_EQ(card.duration(), 0);
    EXPECT_TRUE(card.getPreviewURL().isEmpty());
    card.setSelectedMode(TWK_PreviewMode::original);
    EXPECT_TRUE(card.getPreviewURL().isEmpty());
    // The vocal preview asked for twice (making the player and above);
    // the mixture says nothing.
    EXPECT_EQ(messages.linesStartingWith(vocalMessage).size(), 2);
    EXPECT_EQ(messages.linesStartingWith("TWKDemoCardViewModel").size(), 2);
}

TEST(TWKDemoCardViewModel, OnlyAChangeOfModeIsPublished)
{
    TWKDemoCardViewModel card(sampleRecord());
    QSignalSpy changes(&card, &DemoCardViewModel::selectedModeChanged);

    card.setSelectedModeIndex(1);
    card.setSelectedModeIndex(-1);
    card.setSelectedModeIndex(3);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(card.selectedMode(), TWK_PreviewMode::vocal);

    card.setSelectedModeIndex(2);
    card.setSelectedMode(TWK_PreviewMode::music);
    EXPECT_EQ(changes.count(), 1);
}

TEST(TWKDemoCardViewModel, TheEndOfTheCurrentItemSetsFinishOnce)
{
    TWKDemoCardViewModel card;

    // Several previews loaded and readied: original, music, vocals.
    EXPECT_EQ(finishesAtTheEndOfTheLastPreview(card, {0, 2, 1}), 1);
    EXPECT_EQ(card.playerVM()->player()->source(), card.getPreviewURL());
}

} // namespace
