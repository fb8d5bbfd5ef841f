#include "PlatformLogCapture.h"

#include <StoreReview.h>

#include <gtest/gtest.h>

namespace {

using TarnwickPlatform::StoreReview;

class CountingPresenter : public StoreReview::Presenter
{
public:
    bool canPresent() const override { return allowed; }
    void present() override { ++presented; }

    bool allowed = true;
    int presented = 0;
};

class StoreReviewPresenterTest : public testing::Test
{
protected:
    void TearDown() override { StoreReview::setPresenter(nullptr); }
};

TEST_F(StoreReviewPresenterTest, ShowsThePromptAtMostOncePerRun)
{
    CountingPresenter presenter;
    StoreReview::setPresenter(&presenter);
    TarnwickPlatform::StoreReview::request();
    TarnwickPlatform::StoreReview::request();
    EXPECT_EQ(presenter.presented, 1);
}

TEST_F(StoreReviewPresenterTest, ARequestThePresenterRefusesDoesNotUseTheRunsPrompt)
{
    CountingPresenter presenter;
    presenter.allowed = false;
    StoreReview::setPresenter(&presenter);
    StoreReview::request();
    EXPECT_EQ(presenter.presented, 0);

    presenter.allowed = true;
    StoreReview::request();
    StoreReview::request();
    EXPECT_EQ(presenter.presented, 1);
}

TEST_F(StoreReviewPresenterTest, WithAPresenterNothingIsLogged)
{
    CountingPresenter presenter;
    StoreReview::setPresenter(&presenter);
    TarnwickPlatformTest::PlatformLogCapture log;
    StoreReview::request();
    EXPECT_TRUE(log.lines().isEmpty());
}

} // namespace
