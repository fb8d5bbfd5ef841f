#include "ResultEnumerations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace QuillfernKit;

TEST(ResultEnumerations, TextRawValuesConvertOnlyExactSpellings)
{
    EXPECT_EQ(exportMediaTypeFromRawValue("VIDEO"), ExportMediaType::VIDEO);
    EXPECT_EQ(exportMediaTypeFromRawValue("AUDIO"), ExportMediaType::AUDIO);
    EXPECT_EQ(exportMediaTypeFromRawValue("video"), std::nullopt);
    EXPECT_EQ(exportMediaTypeFromRawValue(""), std::nullopt);
    EXPECT_EQ(rawValue(ExportMediaType::VIDEO), "VIDEO");
    EXPECT_EQ(exportTypeFromRawValue("MUSIC"), ExportType::MUSIC);
    EXPECT_EQ(exportTypeFromRawValue("Vocal"), std::nullopt);
    EXPECT_EQ(rawValue(ExportType::VOCAL), "VOCAL");
}

TEST(ResultEnumerations, IntegerRawValuesConvertOnlyTheirCases)
{
    struct Case
    {
        int raw;
        std::optional<TWK_PreviewMode> separation;
        std::optional<PreviewMode> denoise;
    };
    const std::vector<Case> cases = {
        {0, TWK_PreviewMode::original, PreviewMode::original},
        {1, TWK_PreviewMode::vocal, std::nullopt},
        {2, TWK_PreviewMode::music, PreviewMode::nr_v3},
        {3, std::nullopt, std::nullopt},
        {-1, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(twkPreviewModeFromRawValue(c.raw), c.separation);
        EXPECT_EQ(previewModeFromRawValue(c.raw), c.denoise);
        if (c.separation) {
            EXPECT_EQ(rawValue(*c.separation), c.raw);
        }
        if (c.denoise) {
            EXPECT_EQ(rawValue(*c.denoise), c.raw);
        }
    }
}

TEST(ResultEnumerations, CaseListsKeepTheirOrder)
{
    EXPECT_EQ(std::vector(allExportMediaTypes.begin(), allExportMediaTypes.end()),
              (std::vector{ExportMediaType::VIDEO, ExportMediaType::AUDIO}));
    EXPECT_EQ(std::vector(allSingleTrackOptions.begin(), allSingleTrackOptions.end()),
              (std::vector{SingleTrackOption::vocals, SingleTrackOption::instruments}));
    EXPECT_EQ(
        std::vector(allQuillfernExportOptionTypes.begin(), allQuillfernExportOptionTypes.end()),
        (std::vector{QuillfernExportOptionType::VOCALS, QuillfernExportOptionType::INSTRUMENTS,
                     QuillfernExportOptionType::BOTH, QuillfernExportOptionType::MIX}));
    EXPECT_EQ(
        std::vector(allTWKPreviewModes.begin(), allTWKPreviewModes.end()),
        (std::vector{TWK_PreviewMode::original, TWK_PreviewMode::vocal, TWK_PreviewMode::music}));
    EXPECT_EQ(std::vector(allPreviewModes.begin(), allPreviewModes.end()),
              (std::vector{PreviewMode::original, PreviewMode::nr_v3}));
}

TEST(ResultEnumerations, PayloadCasesCarryTheirValue)
{
    const ExportSheetType sheet = BasicExportSheet{SingleTrackOption::instruments};
    ASSERT_TRUE(std::holds_alternative<BasicExportSheet>(sheet));
    EXPECT_EQ(std::get<BasicExportSheet>(sheet).option, SingleTrackOption::instruments);
    EXPECT_TRUE(
        std::holds_alternative<AdvancedExportSheet>(ExportSheetType(AdvancedExportSheet{})));

    const SliderType fader = FaderSlider{Orientation::vertical};
    ASSERT_TRUE(std::holds_alternative<FaderSlider>(fader));
    EXPECT_EQ(std::get<FaderSlider>(fader).orientation, Orientation::vertical);
    EXPECT_TRUE(std::holds_alternative<SeekbarSlider>(SliderType(SeekbarSlider{})));
}
