#include "RatingFeedbackViewModel.h"
#include "FeedbackTestEnvironment.h"

#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace QuillfernKit;
using TarnwickTest::FeedbackTestEnvironment;

// The separation screen's model starts in vocal and also knows original and
// music; the noise-reduction screen's starts in nr_v3 and knows original.
struct SeparationModes
{
    using ViewModel = TWK_RatingFeedbackViewModel;
    static constexpr int initial = 1;
    static constexpr int other = 0;
    static constexpr int unvisited = 2;
};

struct NoiseReductionModes
{
    using ViewModel = RatingFeedbackViewModel;
    static constexpr int initial = 2;
    static constexpr int other = 0;
    // Its only other mode, never shown before the first switch.
    static constexpr int unvisited = 0;
};

template <class Modes> class RatingFeedbackViewModelTest : public FeedbackTestEnvironment
{
protected:
    typename Modes::ViewModel model;

    QList<bool> ticks()
    {
        QList<bool> result;
        for (const FeedbackOptionModel &option : model.problemOptions()->options()) {
            result.append(option.isSelected);
        }
        return result;
    }
};

using BothModels = testing::Types<SeparationModes, NoiseReductionModes>;
TYPED_TEST_SUITE(RatingFeedbackViewModelTest, BothModels);

TYPED_TEST(RatingFeedbackViewModelTest, StartsWithNoStarsNoTextAndTheBuiltInOptions)
{
    auto &model = this->model;
    EXPECT_EQ(model.selectedPreviewMode(), TypeParam::initial);
    EXPECT_EQ(model.rating(), 0);
    EXPECT_EQ(model.feedbackText(), "");
    EXPECT_FALSE(model.showFeedbackAskView());
    EXPECT_EQ(model.maximumRating(), 5);
    EXPECT_EQ(model.problemOptions()->options(), FeedbackOptionModel::defaultOptions());
    EXPECT_TRUE(model.ratingMap().isEmpty());
}

TYPED_TEST(RatingFeedbackViewModelTest, AStarIsKeptForTheModeAndOpensTheSheet)
{
    auto &model = this->model;
    QSignalSpy opened(&model, &RatingFeedbackViewModel::showFeedbackAskViewChanged);
    model.updateRating(4);
    EXPECT_EQ(model.rating(), 4);
    EXPECT_EQ(model.ratingMap(), (QHash<int, int>{{TypeParam::initial, 4}}));
    EXPECT_TRUE(model.showFeedbackAskView());
    EXPECT_EQ(opened.count(), 1);
}

TYPED_TEST(RatingFeedbackViewModelTest, SubmitsTheTickedIdsTheStarsAndTheComment)
{
    auto &model = this->model;
    model.problemOptions()->toggle(0);
    model.problemOptions()->toggle(2);
    model.updateRating(2);
    model.setFeedbackText("Too quiet");
    model.submitFeedback(12);
    ASSERT_TRUE(
        this->waitUntil([this] { return this->server.requestsTo("feedback").size() == 1; }));
    const QJsonObject request = this->onlyRequestTo("feedback");
    EXPECT_EQ(request.value("path").toString(), "/denoiser/v1/noise-reductions/12/feedback/");
    EXPECT_EQ(
        this->bodyOf(request),
        QJsonDocument::fromJson(R"({"feedback_choices":[1,3],"rating":2,"comment":"Too quiet"})")
            .object());
    // Submitting resets nothing.
    EXPECT_EQ(model.rating(), 2);
    EXPECT_EQ(model.feedbackText(), "Too quiet");
    EXPECT_EQ(this->ticks(), (QList<bool>{true, false, true}));
}

TYPED_TEST(RatingFeedbackViewModelTest, UntouchedFeedbackIsSentWithAnEmptyComment)
{
    this->model.submit(QVariant(qint64(5)));
    ASSERT_TRUE(
        this->waitUntil([this] { return this->server.requestsTo("feedback").size() == 1; }));
    EXPECT_EQ(
        this->bodyOf(this->onlyRequestTo("feedback")),
        QJsonDocument::fromJson(R"({"feedback_choices":[],"rating":0,"comment":""})").object());
}

TYPED_TEST(RatingFeedbackViewModelTest, WithoutAJobIdNothingIsSentAndNothingChanges)
{
    auto &model = this->model;
    model.updateRating(3);
    model.problemOptions()->toggle(1);
    for (const QVariant &none : {QVariant(), QVariant::fromValue(nullptr), QVariant("7"),
                                 QVariant(7.5), QVariant(-1), QVariant(qint64(-1))}) {
        model.submit(none);
    }
    model.submitFeedback(std::nullopt);
    this->settle();
    EXPECT_TRUE(this->server.requests().isEmpty());
    EXPECT_EQ(model.rating(), 3);
    EXPECT_EQ(this->ticks(), (QList<bool>{false, true, false}));
}

TYPED_TEST(RatingFeedbackViewModelTest, SwitchingBackRestoresTheTextAndTicksOfTheMode)
{
    auto &model = this->model;
    model.setFeedbackText("Echo");
    model.problemOptions()->toggle(1);
    model.changePreviewMode(TypeParam::other);
    EXPECT_EQ(model.feedbackText(), "");
    EXPECT_EQ(this->ticks(), (QList<bool>{false, false, false}));
    model.changePreviewMode(TypeParam::initial);
    EXPECT_EQ(model.selectedPreviewMode(), TypeParam::initial);
    EXPECT_EQ(model.feedbackText(), "Echo");
    EXPECT_EQ(this->ticks(), (QList<bool>{false, true, false}));
    // No star was chosen in the mode.
    EXPECT_EQ(model.rating(), 0);

    model.updateRating(5);
    model.changePreviewMode(TypeParam::other);
    EXPECT_EQ(model.rating(), 0);
    model.changePreviewMode(TypeParam::initial);
    EXPECT_EQ(model.rating(), 5);
}

TYPED_TEST(RatingFeedbackViewModelTest, AModeNeverVisitedStartsAfresh)
{
    auto &model = this->model;
    model.updateRating(4);
    model.setFeedbackText("Hiss");
    model.problemOptions()->toggle(0);
    model.changePreviewMode(TypeParam::unvisited);
    EXPECT_EQ(model.selectedPreviewMode(), TypeParam::unvisited);
    EXPECT_EQ(model.rating(), 0);
    EXPECT_EQ(model.feedbackText(), "");
    EXPECT_EQ(model.problemOptions()->options(), FeedbackOptionModel::defaultOptions());
}

TYPED_TEST(RatingFeedbackViewModelTest, SwitchingToTheSameModeKeepsTextAndTicks)
{
    auto &model = this->model;
    model.setFeedbackText("Clicks");
    model.problemOptions()->toggle(2);
    model.changePreviewMode(TypeParam::initial);
    EXPECT_EQ(model.feedbackText(), "Clicks");
    EXPECT_EQ(this->ticks(), (QList<bool>{false, false, true}));
    EXPECT_EQ(model.rating(), 0);
    model.updateRating(2);
    model.changePreviewMode(TypeParam::initial);
    EXPECT_EQ(model.rating(), 2);
}

TYPED_TEST(RatingFeedbackViewModelTest, AnOptionToggledTwiceEndsUnticked)
{
    FeedbackOptionListModel *options = this->model.problemOptions();
    QSignalSpy changed(options, &QAbstractItemModel::dataChanged);
    options->toggle(1);
    options->toggle(1);
    options->toggle(3);
    options->toggle(-1);
    EXPECT_EQ(this->ticks(), (QList<bool>{false, false, false}));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(options->selectedIds().isEmpty());
}

} // namespace
