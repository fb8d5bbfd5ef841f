#include "AnalyticsHelper.h"
#include "DownloadAnalyticsEvent.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using QuillfernKit::AnalyticsHelper;
using QuillfernKit::DownloadAnalyticsEvent;

TEST(AnalyticsCatalogueTest, EveryDownloadEventHasItsName)
{
    const QStringList expected{"download_denoise_audio_clicked",  "download_denoise_video_clicked",
                               "download_denoise_audio_success",  "download_denoise_video_success",
                               "download_music_audio_clicked",    "download_music_video_clicked",
                               "download_vocal_audio_clicked",    "download_vocal_video_clicked",
                               "download_mix_audio_clicked",      "download_mix_video_clicked",
                               "download_separate_audio_clicked", "download_separate_video_clicked",
                               "download_audio_success",          "download_video_success",
                               "download_mix_audio_success",      "download_mix_video_success",
                               "download_separate_audio_success", "download_separate_video_success",
                               "download_audio_failed",           "download_video_failed",
                               "download_mix_audio_failed",       "download_mix_video_failed",
                               "download_separate_audio_failed",  "download_separate_video_failed"};
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(name(static_cast<DownloadAnalyticsEvent>(i)), expected.at(i)) << i;
    }
    EXPECT_EQ(name(DownloadAnalyticsEvent::SeparateVideoFailed), expected.last());
}

TEST(AnalyticsCatalogueTest, EventNamesAreTheirOwnTexts)
{
    EXPECT_EQ(AnalyticsHelper::EventName::INPUT_FILE_TYPE, "V3_INPUT_FILE_TYPE");
    EXPECT_EQ(AnalyticsHelper::EventName::NR_PROCESS_ANALYTICS, "NR_PROCESS_ANALYTICS");
    EXPECT_EQ(AnalyticsHelper::EventName::NR_RETRY_PROCESS_ANALYTICS, "NR_RETRY_PROCESS_ANALYTICS");
    EXPECT_EQ(AnalyticsHelper::EventName::TWK_PROCESS_ANALYTICS, "TWK_PROCESS_ANALYTICS");
    EXPECT_EQ(AnalyticsHelper::EventName::TWK_RETRY_PROCESS_ANALYTICS,
              "TWK_RETRY_PROCESS_ANALYTICS");
    EXPECT_EQ(AnalyticsHelper::EventName::PROCESS_FAILURE_STATUS_CODE,
              "V3_PROCESS_FAILURE_STATUS_CODE");
    EXPECT_EQ(AnalyticsHelper::EventName::key_impression, "key_impression");
    EXPECT_EQ(AnalyticsHelper().process_download_stats_key, "ios_process_download_stats");
}

struct StateCase
{
    const char *text;
    std::optional<AnalyticsHelper::State> state;
};

void PrintTo(const StateCase &c, std::ostream *out)
{
    *out << '"' << c.text << '"';
}

class StateTextTest : public testing::TestWithParam<StateCase>
{
};

TEST_P(StateTextTest, OnlyTheExactTextNamesAState)
{
    EXPECT_EQ(AnalyticsHelper::state(GetParam().text), GetParam().state);
    if (GetParam().state) {
        EXPECT_EQ(AnalyticsHelper::text(*GetParam().state), GetParam().text);
    }
}

// A cancelled step reports "CANCELLED" (two L's) although the step of a
// cancelled job is named "canceled".
INSTANTIATE_TEST_SUITE_P(
    Texts, StateTextTest,
    testing::Values(StateCase{"STARTED", AnalyticsHelper::State::STARTED},
                    StateCase{"SUCCESS", AnalyticsHelper::State::SUCCESS},
                    StateCase{"FAILED", AnalyticsHelper::State::FAILED},
                    StateCase{"CANCELLED", AnalyticsHelper::State::CANCELLED},
                    StateCase{"CANCELED", std::nullopt}, StateCase{"canceled", std::nullopt},
                    StateCase{"cancelled", std::nullopt}, StateCase{"started", std::nullopt},
                    StateCase{"", std::nullopt}, StateCase{" STARTED", std::nullopt}));

} // namespace
