#include "DocumentAssetItem.h"
#include "MediaPickerAdapters.h"
#include "MediaPickerViewModel.h"
#include "RecordingPickerDelegate.h"

#include "TestEnvironment.h"
#include "TestMedia.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace iOS_MediaPicker;

namespace {

const MediaType audioURL = MediaType::audio(MediaType::AudioSource::url);
const MediaType videoURL = MediaType::video(MediaType::VideoSource::url);

void expectPlainItem(const PhotoPickerModel &item, const QUrl &url)
{
    EXPECT_FALSE(item.id.isEmpty());
    EXPECT_EQ(item.url, url);
    EXPECT_FALSE(item.photo || item.livePhoto || item.phAsset || item.musicItem);
}

// --- received files ---------------------------------------------------------

struct ReceivedCase
{
    const char *file;
    MediaType kind;
};

class ReceivedFileKind : public testing::TestWithParam<ReceivedCase>
{
};

TEST_P(ReceivedFileKind, FollowsTheExtension)
{
    const QUrl url = QUrl::fromLocalFile(QStringLiteral("/received/") + GetParam().file);
    const MediaItems items = MediaPickerAdapters::fromReceivedFiles({url});
    ASSERT_EQ(items.items.size(), 1);
    expectPlainItem(items.items.at(0), url);
    EXPECT_EQ(items.items.at(0).mediaType, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Extensions, ReceivedFileKind,
    testing::Values(ReceivedCase{"a.mp3", audioURL}, ReceivedCase{"a.MP3", audioURL},
                    ReceivedCase{"a.wav", audioURL}, ReceivedCase{"a.m4a", audioURL},
                    ReceivedCase{"a.AaC", audioURL}, ReceivedCase{"a.flac", audioURL},
                    ReceivedCase{"a.mp4", videoURL}, ReceivedCase{"a.ogg", videoURL},
                    ReceivedCase{"noextension", videoURL}, ReceivedCase{"mp3", videoURL}));

TEST(MediaPickerAdapters, ReceivedFilesKeepTheirOrderAndGetDistinctIds)
{
    const QList<QUrl> files = {QUrl("file:///r/SONG.MP3"), QUrl("file:///r/clip.mov"),
                               QUrl("file:///r/plain")};
    const MediaItems items = MediaPickerAdapters::fromReceivedFiles(files);
    ASSERT_EQ(items.items.size(), 3);
    EXPECT_EQ(items.items.at(0).mediaType, audioURL);
    EXPECT_EQ(items.items.at(1).mediaType, videoURL);
    EXPECT_EQ(items.items.at(2).mediaType, videoURL);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items.items.at(i).url, files.at(i));
    }
    EXPECT_NE(items.items.at(0).id, items.items.at(1).id);
}

// --- documents --------------------------------------------------------------

class DocumentKind : public testing::TestWithParam<std::pair<MediaType, MediaType>>
{
};

TEST_P(DocumentKind, IsAudioOnlyForAudioDocuments)
{
    DocumentAssetItem document;
    document.setUrl(QUrl("file:///d/x"));
    document.setMediaType(GetParam().first);
    const MediaItems items = MediaPickerAdapters::fromDocuments({&document});
    ASSERT_EQ(items.items.size(), 1);
    expectPlainItem(items.items.at(0), QUrl("file:///d/x"));
    EXPECT_EQ(items.items.at(0).mediaType, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DocumentKind,
    testing::Values(std::pair{audioURL, audioURL}, std::pair{videoURL, videoURL},
                    std::pair{MediaType::photo(), videoURL},
                    std::pair{MediaType::livePhoto(), videoURL},
                    std::pair{MediaType::unknown(), videoURL},
                    std::pair{MediaType::audio(MediaType::AudioSource::MPMediaItem), videoURL}));

TEST(MediaPickerAdapters, ADownloadWithoutAURLGivesAnEmptyContainer)
{
    DocumentAssetItem document;
    EXPECT_TRUE(MediaPickerAdapters::fromDownloadedFile(document).items.isEmpty());
    document.setUrl(QUrl("file:///d/song.mp3"));
    document.setMediaType(audioURL);
    const MediaItems items = MediaPickerAdapters::fromDownloadedFile(document);
    ASSERT_EQ(items.items.size(), 1);
    EXPECT_EQ(items.items.at(0).mediaType, audioURL);
}

// --- the entry's routes -----------------------------------------------------

struct RouteCase
{
    PickerType type;
    const char *picker;
    bool documentPicker;
    bool imagePicker;
    bool customPicker;
};

class PickerEntryRoute : public testing::TestWithParam<RouteCase>
{
};

TEST_P(PickerEntryRoute, NamesItsPickerAndMakesOnlyItsCoordinator)
{
    RecordingPickerDelegate delegate;
    MediaPickerViewModel entry(
        ConfigurationModel({MediaFormat::video}, GetParam().type, SelectionLimit::one), delegate);
    EXPECT_EQ(entry.picker(), QString::fromLatin1(GetParam().picker));
    EXPECT_EQ(entry.documentPicker() != nullptr, GetParam().documentPicker);
    EXPECT_EQ(entry.imagePicker() != nullptr, GetParam().imagePicker);
    EXPECT_EQ(entry.customPicker() != nullptr, GetParam().customPicker);
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, PickerEntryRoute,
    testing::Values(RouteCase{PickerType::custom, "custom", false, false, true},
                    RouteCase{PickerType::uiImagePicker, "uiImagePicker", false, true, false},
                    RouteCase{PickerType::phImagePicker, "phImagePicker", false, false, false},
                    RouteCase{PickerType::documentPicker, "documentPicker", true, false, false},
                    RouteCase{PickerType::audioPicker, "audioPicker", false, false, false},
                    RouteCase{PickerType::urlFileImporter, "urlFileImporter", false, false, false},
                    RouteCase{PickerType::wifiImporter, "wifiImporter", false, false, false}));

TEST(PickerEntry, ADownloadWithoutAFileStillReachesTheDelegateEmpty)
{
    RecordingPickerDelegate delegate;
    MediaPickerViewModel entry(ConfigurationModel::createURLFileImporter({"mp3"}), delegate);
    entry.documentDownloaded(QUrl());
    ASSERT_EQ(delegate.results.size(), 1);
    EXPECT_TRUE(delegate.results.at(0).items.isEmpty());
}

TEST(PickerEntry, ADownloadedSongIsHandedOnAsAudio)
{
    TarnwickTest::TempFolder folder;
    const auto song = TarnwickTest::TestMedia(folder.path()).mp3Tone("song.mp3");
    RecordingPickerDelegate delegate;
    MediaPickerViewModel entry(ConfigurationModel::createURLFileImporter({"mp3"}), delegate);
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(song.string()));
    entry.documentDownloaded(url);
    ASSERT_EQ(delegate.results.size(), 1);
    ASSERT_EQ(delegate.results.at(0).items.size(), 1);
    EXPECT_EQ(delegate.results.at(0).items.at(0).mediaType, audioURL);
    EXPECT_EQ(delegate.results.at(0).items.at(0).url, url);
}

TEST(PickerEntry, ReceivedFilesAndCallsReachTheSameDelegate)
{
    RecordingPickerDelegate delegate;
    MediaPickerViewModel entry(ConfigurationModel::createWiFiImporter({"mp3"}), delegate);
    EXPECT_EQ(entry.supportedFileFormats(), QStringList{"mp3"});
    entry.filesReceived({QUrl("file:///w/A.MP3"), QUrl("file:///w/b.mkv")});
    EXPECT_TRUE(entry.onClickAsset(1));
    EXPECT_FALSE(entry.onClickAsset(2));
    entry.close();
    ASSERT_EQ(delegate.results.size(), 1);
    EXPECT_EQ(delegate.results.at(0).items.size(), 2);
    EXPECT_EQ(delegate.askedCounts, (QList{1, 2}));
    EXPECT_EQ(delegate.closeRequests, 1);
}

TEST(PickerEntry, TellsTheBrowsersTheConfiguration)
{
    RecordingPickerDelegate delegate;
    MediaPickerViewModel entry(
        ConfigurationModel::createPhImagePicker({MediaFormat::photo, MediaFormat::video},
                                                SelectionLimit::infinity),
        delegate);
    EXPECT_EQ(entry.mediaTypes(), (QStringList{"photo", "video"}));
    EXPECT_TRUE(entry.allowsMultipleSelection());
    EXPECT_EQ(entry.primaryThemeColor(), ConfigurationModel::accentColor());
}

} // namespace
