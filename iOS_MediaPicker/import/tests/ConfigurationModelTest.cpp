#include "ConfigurationModel.h"
#include "MediaType.h"
#include "SortOption.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace iOS_MediaPicker;

TEST(SortOptionTest, RawValuesMatchExactly)
{
    EXPECT_EQ(SortOptions::fromRawValue(QStringLiteral("Creation Date")), SortOption::creationDate);
    EXPECT_EQ(SortOptions::fromRawValue(QStringLiteral("creation date")), std::nullopt);
    EXPECT_EQ(SortOptions::fromRawValue(QStringLiteral("Modified Date")), std::nullopt);
}

TEST(SortOptionTest, DecodesFromItsRawValueOnly)
{
    EXPECT_EQ(nlohmann::json("Duration").get<SortOption>(), SortOption::duration);
    EXPECT_THROW((void)nlohmann::json("Length").get<SortOption>(), nlohmann::json::exception);
    EXPECT_EQ(nlohmann::json(SortOption::fileSize), nlohmann::json("File Size"));
}

TEST(SortOptionTest, FileSizeHasNoSortDescriptor)
{
    EXPECT_EQ(SortOptions::sortDescriptor(SortOption::fileSize, true), std::nullopt);
    EXPECT_EQ(SortOptions::sortDescriptor(SortOption::fileSize, false), std::nullopt);
    EXPECT_EQ(SortOptions::sortDescriptor(SortOption::duration, false),
              (SortDescriptor{QStringLiteral("duration"), false}));
    EXPECT_EQ(SortOptions::directionTitle(SortOption::duration, true),
              QStringLiteral("Shortest to Longest"));
}

TEST(ConfigurationModelTest, ContentTypesFollowTheFormats)
{
    struct Row
    {
        QList<MediaFormat> formats;
        QList<UniformType> expected;
    };
    const Row rows[] = {
        {{}, {}},
        {{MediaFormat::video, MediaFormat::audio},
         {UniformType::video, UniformType::movie, UniformType::audio}},
        {{MediaFormat::photo, MediaFormat::photo}, {UniformType::image, UniformType::image}},
        {{MediaFormat::livePhoto}, {UniformType::livePhoto}},
    };
    for (const Row &row : rows) {
        const auto configuration =
            ConfigurationModel::createDocumentImagePicker(row.formats, SelectionLimit::one);
        EXPECT_EQ(configuration.contentTypes(), row.expected);
    }
}

TEST(ConfigurationModelTest, FactoriesSetTheirColumns)
{
    const auto url = ConfigurationModel::createURLFileImporter({QStringLiteral("mp3")});
    EXPECT_EQ(url.pickerType(), PickerType::urlFileImporter);
    EXPECT_EQ(url.selectionLimit(), SelectionLimit::one);
    EXPECT_EQ(url.supportedFileFormats(), QStringList{QStringLiteral("mp3")});
    EXPECT_TRUE(url.mediaTypes().isEmpty());
    EXPECT_FALSE(url.shouldStoreSortingOption());
    EXPECT_TRUE(url.shouldShowPicker());
    EXPECT_EQ(url.enabledFeatures(), QList<MediaPickerFeature>{MediaPickerFeature::fileBrowser});

    const auto photos =
        ConfigurationModel::createPhImagePicker({MediaFormat::video}, SelectionLimit::infinity);
    EXPECT_EQ(photos.supportedFileFormats(), std::nullopt);
    EXPECT_EQ(photos.selectionLimit(), SelectionLimit::infinity);

    const auto custom = ConfigurationModel::createCustomImagePicker(
        {MediaFormat::photo}, SelectionLimit::one, Qt::red, {MediaPickerFeature::camera});
    EXPECT_EQ(custom.primaryThemeColor(), QColor(Qt::red));
    EXPECT_EQ(custom.enabledFeatures(), QList<MediaPickerFeature>{MediaPickerFeature::camera});
}

TEST(MediaTypeTest, EqualityComparesTheSource)
{
    const auto videoURL = MediaType::video(MediaType::VideoSource::url);
    EXPECT_EQ(videoURL, MediaType::video(MediaType::VideoSource::url));
    EXPECT_NE(videoURL, MediaType::video(MediaType::VideoSource::phAsset));
    EXPECT_NE(videoURL, MediaType::audio(MediaType::AudioSource::url));
    EXPECT_EQ(MediaType(), MediaType::unknown());
}
