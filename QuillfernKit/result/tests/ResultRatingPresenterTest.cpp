#include "ResultRatingPresenter.h"

#include "DisplayWake.h"
#include "FakeWakeServices.h"
#include "PrivateSessionBus.h"
#include "QtWait.h"
#include "SecretStore.h"
#include "SeparationStandIn.h"
#include "TestEnvironment.h"
#include "TestMedia.h"
#include "UserDefaultsManager.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using namespace QuillfernKit;
using TarnwickPlatform::DisplayWake;

TEST(ResultRatingPresenterTest, OnlyAFinishedJobWithAnIdIsRated)
{
    struct Case
    {
        bool isProcessed;
        std::optional<qint64> processID;
        std::optional<qint64> rated;
    };
    for (const Case &c : {Case{true, 12, 12}, Case{true, 0, 0}, Case{true, std::nullopt, {}},
                          Case{false, 12, {}}, Case{false, std::nullopt, {}}}) {
        EXPECT_EQ(ResultRatingPresenter::ratedJob(c.isProcessed, c.processID), c.rated);
    }
}

TEST(ResultRatingPresenterTest, WithoutAResultTheSheetStaysDown)
{
    ResultRatingPresenter presenter;
    EXPECT_EQ(presenter.viewModel()->selectedPreviewMode(), TWK_RatingFeedbackViewModel::vocalMode);
    EXPECT_FALSE(presenter.canRate());
    EXPECT_FALSE(presenter.processIDValue().isValid());
    presenter.raise();
    EXPECT_FALSE(presenter.viewModel()->showFeedbackAskView());
}

namespace {

class ResultRatingSeparationTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(TarnwickPlatform::SecretStore::shared().load()); }

    void SetUp() override
    {
        ASSERT_TRUE(m_bus.isConnected());
        DisplayWake::instance().setConnection(m_bus.client());
        UserDefaultsManager::setAuthorizationToken(m_server.token());
    }

    void TearDown() override
    {
        m_manager.reset();
        EXPECT_TRUE(TarnwickTest::waitUntil(
            [] { return DisplayWake::instance().isSettled() && !DisplayWake::instance().isHeld(); },
            5000));
        DisplayWake::instance().setConnection(QDBusConnection::sessionBus());
        UserDefaultsManager::removeAuthorizationToken();
    }

    void startSeparation()
    {
        const QString input = QString::fromStdString(m_media.mp4WithSound("Clip.mp4", 2.0));
        m_manager = std::make_unique<QuillfernManager>(
            QuillfernFileInfo::getFileInfoModel(QUrl::fromLocalFile(input)),
            QString::fromStdString(m_folder.file("OUTPUT")));
        m_manager->setJobTimings(50, 5000);
        m_presenter.setManager(m_manager.get());
        m_manager->initializeProcess(input);
    }

    SeparationTest::SeparationStandIn m_server;
    TarnwickTest::PrivateSessionBus m_bus;
    TarnwickPlatformTest::FakeScreenSaver m_screenSaver{m_bus.services()};
    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
    ResultRatingPresenter m_presenter;
    std::unique_ptr<QuillfernManager> m_manager;
};

} // namespace

TEST_F(ResultRatingSeparationTest, TheFinishedResultIsRatedForItsJob)
{
    startSeparation();
    EXPECT_FALSE(m_presenter.canRate());
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return m_manager->isProcessed(); }, 60000))
        << m_manager->progressViewModel()->subtitle().toStdString();
    ASSERT_TRUE(m_presenter.canRate());
    ASSERT_EQ(m_presenter.processID(), m_manager->getProcessID());
    EXPECT_EQ(m_presenter.processIDValue().toLongLong(), *m_manager->getProcessID());

    m_presenter.raise();
    EXPECT_TRUE(m_presenter.viewModel()->showFeedbackAskView());
    m_presenter.viewModel()->updateRating(4);
    m_presenter.viewModel()->setFeedbackText(QStringLiteral("Echo"));
    m_presenter.viewModel()->submit(m_presenter.processIDValue());
    m_presenter.dismiss();
    EXPECT_FALSE(m_presenter.viewModel()->showFeedbackAskView());

    ASSERT_TRUE(
        TarnwickTest::waitUntil([&] { return m_server.requestCount("feedback") == 1; }, 10000));
    const QJsonObject request = m_server.requestsTo("feedback").first().toObject();
    EXPECT_EQ(request.value("path").toString(),
              QStringLiteral("/denoiser/v1/noise-reductions/%1/feedback/")
                  .arg(*m_manager->getProcessID()));
    EXPECT_EQ(
        QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object(),
        QJsonDocument::fromJson(R"({"feedback_choices":[],"rating":4,"comment":"Echo"})").object());
}

TEST_F(ResultRatingSeparationTest, TheSheetGoesWithTheManager)
{
    startSeparation();
    ASSERT_TRUE(TarnwickTest::waitUntil([&] { return m_presenter.canRate(); }, 60000));
    m_presenter.raise();
    m_manager.reset();
    EXPECT_FALSE(m_presenter.canRate());
    EXPECT_FALSE(m_presenter.viewModel()->showFeedbackAskView());
}
