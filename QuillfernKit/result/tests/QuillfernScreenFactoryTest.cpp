#include "QuillfernScreenFactory.h"

#include "ReviewRule.h"

#include "QtWait.h"
#include "TestEnvironment.h"
#include "UserDefaultsManager.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSettings>

using namespace QuillfernKit;

namespace {

class RecordingReviewRequester : public ReviewRequester
{
public:
    explicit RecordingReviewRequester(int &requests) : m_requests(requests) {}
    void request() override { ++m_requests; }

private:
    int &m_requests;
};

class RatingDelegate : public QObject, public ComparisonScreenDelegate
{
public:
    RatingDelegate(bool enabled, int interval) : m_config(enabled, interval) {}

    void backToHome() override {}
    void showProfile() override {}
    std::pair<bool, int> ratingDialogConfig() override { return m_config; }
    void logAnalytics(const QString &, const QString &, const QString &) override {}
    void logTWKProcessAnalytics(const QuillfernProcessState &, AnalyticsHelper::State,
                                std::optional<double>, bool) override
    {
    }
    void logDenoiseStep(const ProcessState &, AnalyticsHelper::State, std::optional<double>,
                        bool) override
    {
    }

private:
    std::pair<bool, int> m_config;
};

void storeSessionCount(int count)
{
    UserDefaultsManager::userDefaults().setValue(QLatin1String(QuillfernManager::sessionCountKey),
                                                 count);
}

QuillfernFileInfo pickedFile()
{
    QuillfernFileInfo info;
    info.filePath = QStringLiteral("/media/songs/a #1?.mp3");
    return info;
}

class ScreenFactoryTest : public testing::Test
{
protected:
    std::unique_ptr<QuillfernScreenFactory> makeFactory()
    {
        QuillfernScreenFactory::Options options;
        options.mixerOutput = AudioMixerEngine::Output::nullOutput;
        options.reviewRequester = std::make_unique<RecordingReviewRequester>(m_requests);
        return std::make_unique<QuillfernScreenFactory>(pickedFile(), QStringLiteral("/out"),
                                                        std::move(options));
    }

    int m_requests = 0;
};

} // namespace

TEST(ReviewRuleTest, Table)
{
    struct Row
    {
        bool enabled;
        int interval;
        int count;
        bool due;
    };
    const std::vector<Row> rows = {
        {false, 1, 1, false}, {false, 1, 0, false}, {true, 1, 1, true}, {true, 1, 7, true},
        {true, 3, 1, false},  {true, 3, 2, false},  {true, 3, 3, true}, {true, 3, 6, true},
        {true, 3, 9, true},   {true, 3, 10, false}, {true, 0, 5, true}, {true, -1, 2, true},
        {true, 5, 5, true},   {true, 5, 4, false},  {true, 3, 0, true},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(ReviewRule::isDue(row.enabled, row.interval, row.count), row.due)
            << row.enabled << " " << row.interval << " " << row.count;
    }
}

TEST_F(ScreenFactoryTest, MakesThePartsOfOneScreenAndOwnsThem)
{
    auto factory = makeFactory();
    QPointer<QuillfernManager> manager = factory->manager();
    QPointer<AudioMixerEngine> mixer = factory->audioMixer();
    QPointer<PlayerViewModel> player = factory->player();
    ASSERT_TRUE(manager && mixer && player);
    EXPECT_EQ(manager->filePath(), pickedFile().filePath);
    EXPECT_EQ(manager->exportDirectory(), "/out");
    // The player has the picked file, its "#" and "?" kept in the name.
    ASSERT_NE(player->player(), nullptr);
    EXPECT_EQ(player->player()->source().toLocalFile(), pickedFile().filePath);
    factory.reset();
    EXPECT_FALSE(manager);
    EXPECT_FALSE(mixer);
    EXPECT_FALSE(player);
}

TEST_F(ScreenFactoryTest, ReviewIsAskedOncePerScreenWhenDue)
{
    struct Row
    {
        bool enabled;
        int interval;
        int count;
        int requests;
    };
    const std::vector<Row> rows = {
        {true, 1, 4, 1}, {false, 1, 4, 0}, {true, 3, 4, 0}, {true, 3, 6, 1}, {true, 0, 3, 1},
    };
    for (const Row &row : rows) {
        m_requests = 0;
        storeSessionCount(row.count);
        RatingDelegate delegate(row.enabled, row.interval);
        auto factory = makeFactory();
        factory->setDelegate(&delegate);
        factory->requestReviewIfDue();
        factory->requestReviewIfDue();
        EXPECT_EQ(m_requests, row.requests) << row.interval << " " << row.count;
    }
}

TEST_F(ScreenFactoryTest, ScheduledReviewComesASecondLaterOnce)
{
    storeSessionCount(2);
    RatingDelegate delegate(true, 1);
    auto factory = makeFactory();
    factory->setDelegate(&delegate);
    factory->scheduleReviewRequest();
    factory->scheduleReviewRequest();
    EXPECT_EQ(m_requests, 0);
    ASSERT_TRUE(TarnwickTest::waitUntil([this] { return m_requests > 0; }, 3000));
    TarnwickTest::processEventsFor(1200);
    EXPECT_EQ(m_requests, 1);
}

TEST_F(ScreenFactoryTest, NoDelegateNoReview)
{
    storeSessionCount(1);
    auto factory = makeFactory();
    {
        RatingDelegate delegate(true, 1);
        factory->setDelegate(&delegate);
    }
    factory->requestReviewIfDue();
    EXPECT_EQ(m_requests, 0);
}
