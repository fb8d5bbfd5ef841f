#include "HintTextController.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using QuillfernKit::HintTextController;

const QString hint = QStringLiteral("Tell us about your experience.");

struct Step
{
    enum Kind { Begin, End, Type, SetFromOutside } kind;
    QString text;
};

struct HintCase
{
    const char *name;
    QString initialText;
    QList<Step> steps;
    // After the steps.
    QString text;
    bool hintVisible;
    bool editing;
    // What the embedding view was told the user typed, in order.
    QStringList edits;
};

void PrintTo(const HintCase &c, std::ostream *out)
{
    *out << c.name;
}

class HintTextControllerTest : public testing::TestWithParam<HintCase>
{
};

TEST_P(HintTextControllerTest, TheHintShowsOnlyWhileEmptyAndNotEditing)
{
    HintTextController controller;
    controller.setPlaceholder(hint);
    controller.setText(GetParam().initialText);
    QSignalSpy edited(&controller, &HintTextController::edited);
    for (const Step &step : GetParam().steps) {
        switch (step.kind) {
        case Step::Begin:
            controller.beginEditing();
            break;
        case Step::End:
            controller.endEditing();
            break;
        case Step::Type:
            controller.edit(step.text);
            break;
        case Step::SetFromOutside:
            controller.setText(step.text);
            break;
        }
    }
    EXPECT_EQ(controller.text(), GetParam().text);
    EXPECT_EQ(controller.hintVisible(), GetParam().hintVisible);
    EXPECT_EQ(controller.editing(), GetParam().editing);
    QStringList edits;
    for (const QList<QVariant> &arguments : edited) {
        edits.append(arguments.at(0).toString());
    }
    EXPECT_EQ(edits, GetParam().edits);
    EXPECT_EQ(controller.placeholder(), hint);
}

using S = Step;

INSTANTIATE_TEST_SUITE_P(
    Cases, HintTextControllerTest,
    testing::Values(
        HintCase{"MadeEmpty", "", {}, "", true, false, {}},
        HintCase{"MadeWithText", "Hiss", {}, "Hiss", false, false, {}},
        HintCase{"BeginningToEditHidesTheHint", "", {{S::Begin, {}}}, "", false, true, {}},
        HintCase{"TheFirstCharacterReachesTheText",
                 "",
                 {{S::Begin, {}}, {S::Type, "E"}},
                 "E",
                 false,
                 true,
                 {"E"}},
        HintCase{"DeletingEverythingWhileEditingShowsNoHint",
                 "",
                 {{S::Begin, {}}, {S::Type, "E"}, {S::Type, ""}},
                 "",
                 false,
                 true,
                 {"E", ""}},
        HintCase{"EndingEditingEmptyBringsTheHintBack",
                 "",
                 {{S::Begin, {}}, {S::Type, "E"}, {S::Type, ""}, {S::End, {}}},
                 "",
                 true,
                 false,
                 {"E", ""}},
        HintCase{"EndingEditingWithTextKeepsIt",
                 "",
                 {{S::Begin, {}}, {S::Type, "Echo"}, {S::End, {}}},
                 "Echo",
                 false,
                 false,
                 {"Echo"}},
        HintCase{"SpacesAreText",
                 "",
                 {{S::Begin, {}}, {S::Type, " \n "}, {S::End, {}}},
                 " \n ",
                 false,
                 false,
                 {" \n "}},
        HintCase{"TypedTextEqualToTheHintIsKept",
                 "",
                 {{S::Begin, {}}, {S::Type, hint}, {S::End, {}}, {S::Begin, {}}},
                 hint,
                 false,
                 true,
                 {hint}},
        HintCase{"AClearFromOutsideBringsTheHintBack",
                 "Hiss",
                 {{S::SetFromOutside, ""}},
                 "",
                 true,
                 false,
                 {}},
        HintCase{"AClearFromOutsideWhileEditingShowsNoHint",
                 "Hiss",
                 {{S::Begin, {}}, {S::SetFromOutside, ""}},
                 "",
                 false,
                 true,
                 {}},
        HintCase{"BeginningToEditKeepsTheText", "Hiss", {{S::Begin, {}}}, "Hiss", false, true, {}},
        HintCase{"DoneTwiceChangesNothingMore",
                 "",
                 {{S::Begin, {}}, {S::End, {}}, {S::End, {}}},
                 "",
                 true,
                 false,
                 {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HintTextControllerSignalsTest, TheHintReportsEachChangeOfVisibilityOnce)
{
    HintTextController controller;
    QSignalSpy hint(&controller, &HintTextController::hintVisibleChanged);
    QSignalSpy editing(&controller, &HintTextController::editingChanged);
    controller.beginEditing();
    controller.edit("a");
    controller.endEditing();
    controller.setText("");
    EXPECT_EQ(hint.count(), 2);
    EXPECT_EQ(editing.count(), 2);
}

} // namespace
