#include "BarSliderModel.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

using namespace QuillfernKit;

namespace {

std::unique_ptr<BarSliderModel> strip(int minValue, int maxValue, int step, int interval)
{
    auto model = std::make_unique<BarSliderModel>();
    model->setMinValue(minValue);
    model->setMaxValue(maxValue);
    model->setStep(step);
    model->setMarkerBarInterval(interval);
    return model;
}

// Every report of the strip in order: "start", a value, "end".
class ReportLog
{
public:
    explicit ReportLog(BarSliderModel &model)
    {
        QObject::connect(&model, &BarSliderModel::slidingStarted, &model,
                         [this] { entries.push_back("start"); });
        QObject::connect(&model, &BarSliderModel::slidingAction, &model,
                         [this](int value) { entries.push_back(std::to_string(value)); });
        QObject::connect(&model, &BarSliderModel::slidingEnded, &model,
                         [this] { entries.push_back("end"); });
    }
    std::vector<std::string> entries;
};

} // namespace

TEST(BarSliderModel, ValuesRunFromTheLowerBoundByStepWithoutPassingTheUpperBound)
{
    struct Case
    {
        int minValue, maxValue, step;
        qsizetype count;
        int first, last;
    };
    const std::vector<Case> cases = {
        {-12, 12, 1, 25, -12, 12}, {50, 200, 5, 31, 50, 200}, {50, 198, 5, 30, 50, 195},
        {3, 3, 1, 1, 3, 3},        {5, 4, 1, 0, 0, 0},        {0, 10, 0, 11, 0, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.minValue << ".." << c.maxValue << " by " << c.step);
        const auto model = strip(c.minValue, c.maxValue, c.step, 1);
        const QList<int> values = model->values();
        ASSERT_EQ(values.size(), c.count);
        if (c.count > 0) {
            EXPECT_EQ(values.front(), c.first);
            EXPECT_EQ(values.back(), c.last);
        }
    }
}

TEST(BarSliderModel, MarkersAreTheEndsAndMultiplesAtLeastOneIntervalFromBoth)
{
    struct Case
    {
        int minValue, maxValue, step, interval;
        QList<int> markers;
    };
    const std::vector<Case> cases = {
        {-12, 12, 1, 6, {-12, -6, 0, 6, 12}},
        {50, 200, 5, 25, {50, 75, 100, 125, 150, 175, 200}},
        {50, 190, 5, 25, {50, 75, 100, 125, 150, 190}},
        {-10, 10, 1, 4, {-10, -4, 0, 4, 10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.minValue << ".." << c.maxValue << " / " << c.interval);
        const auto model = strip(c.minValue, c.maxValue, c.step, c.interval);
        QList<int> markers;
        for (const int value : model->values()) {
            if (model->isMarkerValue(value)) {
                markers.append(value);
            }
        }
        EXPECT_EQ(markers, c.markers);
    }
}

TEST(BarSliderModel, NearestBarWinsAndATieGoesToTheLowerIndex)
{
    struct Case
    {
        double centre;
        int index;
    };
    // Bars 12 apart, the first centred at 100, on a strip of 25 values.
    const std::vector<Case> cases = {
        {100, 0},  {105.9, 0}, {106, 0},  {106.1, 1},  {118, 1},
        {244, 12}, {250, 12},  {-500, 0}, {10000, 24},
    };
    const auto model = strip(-12, 12, 1, 6);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.centre);
        EXPECT_EQ(model->centredIndex(c.centre, 100, 12), c.index);
    }
    EXPECT_EQ(BarSliderModel::nearestIndex({30, 10, 20, 10}, 15), 1);
    EXPECT_EQ(BarSliderModel::nearestIndex({}, 15), -1);
    EXPECT_EQ(strip(5, 4, 1, 1)->centredIndex(0, 0, 1), -1);
}

TEST(BarSliderModel, ReportsOnlyCentredChangesDuringAPersonsSlide)
{
    struct Step
    {
        enum Kind { Begin, Scroll, End, Select } kind;
        int argument;
    };
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
        std::vector<std::string> reports;
        int selectedValue;
    };
    // The strip −12…12 starts centred on 0 (index 12).
    const std::vector<Case> cases = {
        {"slow drag 0 to 3 with a snap after the end",
         {{Step::Begin, 0},
          {Step::Scroll, 13},
          {Step::Scroll, 13},
          {Step::Scroll, 14},
          {Step::Scroll, 15},
          {Step::End, 0},
          {Step::Scroll, 15}},
         {"start", "1", "2", "3", "end"},
         3},
        {"fling: deceleration keeps reporting, then one end",
         {{Step::Begin, 0},
          {Step::Scroll, 11},
          {Step::Scroll, 9},
          {Step::Scroll, 5},
          {Step::End, 0},
          {Step::End, 0}},
         {"start", "-1", "-3", "-7", "end"},
         -7},
        {"snap after the end moves the selection silently",
         {{Step::Begin, 0}, {Step::Scroll, 14}, {Step::End, 0}, {Step::Scroll, 13}},
         {"start", "2", "end"},
         1},
        {"programmatic scrolls are silent", {{Step::Scroll, 20}, {Step::Scroll, 2}}, {}, -10},
        {"outside selection is silent, a value off the strip is ignored",
         {{Step::Select, 5}, {Step::Select, 13}},
         {},
         5},
        {"indices off the strip are ignored",
         {{Step::Begin, 0}, {Step::Scroll, -1}, {Step::Scroll, 25}, {Step::End, 0}},
         {"start", "end"},
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = strip(-12, 12, 1, 6);
        ASSERT_TRUE(model->setSelectedValue(0));
        ReportLog log(*model);
        for (const Step &step : c.steps) {
            switch (step.kind) {
            case Step::Begin:
                model->beginSlide();
                break;
            case Step::Scroll:
                model->scrolledTo(step.argument);
                break;
            case Step::End:
                model->endSlide();
                break;
            case Step::Select:
                model->setSelectedValue(step.argument);
                break;
            }
        }
        EXPECT_EQ(log.entries, c.reports);
        EXPECT_EQ(model->values().at(model->currentSelectedIndex()), c.selectedValue);
        EXPECT_FALSE(model->isDraggingUser());
    }
}

TEST(BarSliderModel, ButtonsReportAWholeChangeEvenWhenTheValueStays)
{
    struct Case
    {
        int minValue, maxValue, step;
        int value;
        int delta;
        int reported;
    };
    const std::vector<Case> cases = {
        {-12, 12, 1, 12, 1, 12},  {-12, 12, 1, 3, -1, 2},    {50, 200, 5, 55, -5, 50},
        {50, 200, 5, 50, -5, 50}, {50, 200, 5, 200, 5, 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " + " << c.delta);
        const auto model = strip(c.minValue, c.maxValue, c.step, 1);
        model->setSelectedValue(c.value);
        ReportLog log(*model);
        QSignalSpy moved(model.get(), &BarSliderModel::currentSelectedIndexChanged);
        model->applyButtonValue(model->clamped(c.value + c.delta));
        EXPECT_EQ(log.entries,
                  (std::vector<std::string>{"start", std::to_string(c.reported), "end"}));
        EXPECT_EQ(model->values().at(model->currentSelectedIndex()), c.reported);
        EXPECT_EQ(moved.size(), c.reported == c.value ? 0 : 1);
    }
}

TEST(BarSliderModel, ResetReportsItsValueUnclampedAndMovesOnlyToValuesOnTheStrip)
{
    const auto model = strip(-12, 12, 1, 6);
    model->setSelectedValue(7);
    ReportLog log(*model);
    model->applyButtonValue(0);
    model->applyButtonValue(40);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"start", "0", "end", "start", "40", "end"}));
    EXPECT_EQ(model->values().at(model->currentSelectedIndex()), 0);
}
