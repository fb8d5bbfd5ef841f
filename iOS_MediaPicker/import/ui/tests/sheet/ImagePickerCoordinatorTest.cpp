#include "ImagePickerCoordinator.h"

#include "TestEnvironment.h"
#include "TestMedia.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace iOS_MediaPicker;

namespace {

class MoviePick : public testing::Test
{
protected:
    MediaItems assets;
    QList<int> deliveredSizes;
    ImagePickerCoordinator coordinator{
        assets, [this](const MediaItems &items) { deliveredSizes.append(items.items.size()); }};
    QSignalSpy dismissed{&coordinator, &ImagePickerCoordinator::dismissRequested};
};

TEST_F(MoviePick, AMovieIsHandedBackAsItIsAndThePickerCloses)
{
    TarnwickTest::TempFolder folder;
    const auto clip = TarnwickTest::TestMedia(folder.path()).silentVideo("clip.mp4");
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(clip.string()));

    coordinator.fileChosen(url);

    EXPECT_EQ(deliveredSizes, QList{1});
    ASSERT_EQ(assets.items.size(), 1);
    EXPECT_EQ(assets.items.at(0).url, url);
    EXPECT_EQ(assets.items.at(0).mediaType, MediaType::video(MediaType::VideoSource::url));
    EXPECT_FALSE(assets.items.at(0).id.isEmpty());
    EXPECT_EQ(dismissed.count(), 1);
}

struct InfoCase
{
    const char *name;
    QVariantMap info;
};

class NotAMovie : public MoviePick, public testing::WithParamInterface<InfoCase>
{
};

TEST_P(NotAMovie, OnlyClosesThePicker)
{
    coordinator.didFinishPicking(GetParam().info);
    EXPECT_TRUE(deliveredSizes.isEmpty());
    EXPECT_TRUE(assets.items.isEmpty());
    EXPECT_EQ(dismissed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Infos, NotAMovie,
    testing::Values(
        InfoCase{"noType", {{ImagePickerCoordinator::mediaURLKey, QUrl("file:///m.mp4")}}},
        InfoCase{"image",
                 {{ImagePickerCoordinator::mediaTypeKey, QStringLiteral("image/png")},
                  {ImagePickerCoordinator::mediaURLKey, QUrl("file:///m.png")}}},
        InfoCase{"noURL",
                 {{ImagePickerCoordinator::mediaTypeKey, ImagePickerCoordinator::movieType}}},
        InfoCase{"empty", {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MoviePick, CancellingHandsNothingBack)
{
    coordinator.didCancel();
    EXPECT_TRUE(deliveredSizes.isEmpty());
    EXPECT_EQ(dismissed.count(), 1);
}

TEST_F(MoviePick, AnImageFileIsNoMovie)
{
    TarnwickTest::TempFolder folder;
    const auto image =
        TarnwickTest::TestMedia(folder.path())
            .generate({"-f", "lavfi", "-i", "testsrc2=size=64x64", "-frames:v", "1"}, "still.png");
    coordinator.fileChosen(QUrl::fromLocalFile(QString::fromStdString(image.string())));
    EXPECT_TRUE(deliveredSizes.isEmpty());
}

TEST_F(MoviePick, OffersMoviesWhateverTheConfigurationSays)
{
    const QString filter = ImagePickerCoordinator::movieNameFilters().join(' ');
    EXPECT_TRUE(filter.contains("*.mp4"));
    EXPECT_FALSE(filter.contains("*.png"));
}

TEST_F(MoviePick, EachMovieJoinsTheSameContainer)
{
    const QVariantMap movie = {
        {ImagePickerCoordinator::mediaTypeKey, ImagePickerCoordinator::movieType},
        {ImagePickerCoordinator::mediaURLKey, QUrl("file:///m.mp4")}};
    coordinator.didFinishPicking(movie);
    coordinator.didFinishPicking(movie);
    EXPECT_EQ(deliveredSizes, (QList{1, 2}));
}

} // namespace
