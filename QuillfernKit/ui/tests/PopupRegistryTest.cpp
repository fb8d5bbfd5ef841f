#include "PopupRegistry.h"
#include "QtWait.h"

#include <gtest/gtest.h>
#include <memory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(QuillfernKit_UiPlugin)

using QuillfernKit::PopupRegistry;

namespace {

// A window with two sheets.
constexpr char windowWithTwoSheets[] = R"(
import QtQuick
import QtQuick.Controls
import QuillfernKit.Ui

Window {
    property alias lower: lower
    property alias upper: upper

    width: 400
    height: 300
    visible: true

    BottomSheet { id: lower }
    BottomSheet { id: upper }
}
)";

class PopupRegistryWindows : public testing::Test
{
protected:
    void SetUp() override
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        component.setData(windowWithTwoSheets, QUrl());
        for (auto &window : windows) {
            window.reset(component.create());
            ASSERT_TRUE(window) << component.errorString().toStdString();
        }
    }

    void TearDown() override
    {
        for (auto &window : windows) {
            window.reset();
        }
        ASSERT_TRUE(TarnwickTest::waitUntil(
            [] { return PopupRegistry::instance()->presentedCount() == 0; }, 2000));
    }

    QObject *sheet(int window, const char *which) const
    {
        return windows[window]->property(which).value<QObject *>();
    }

    bool isOpen(int window, const char *which) const
    {
        return sheet(window, which)->property("visible").toBool();
    }

    void open(int window, const char *which)
    {
        QMetaObject::invokeMethod(sheet(window, which), "open");
        ASSERT_TRUE(isOpen(window, which));
    }

    static bool presentedCountBecomes(int count)
    {
        return TarnwickTest::waitUntil(
            [count] { return PopupRegistry::instance()->presentedCount() == count; }, 2000);
    }

    QQmlEngine engine;
    QQmlComponent component{&engine};
    std::unique_ptr<QObject> windows[2];
};

} // namespace

TEST_F(PopupRegistryWindows, EachCallClosesTheTopmostSheetOfEveryWindow)
{
    open(0, "lower");
    open(1, "lower");
    open(0, "upper");
    open(1, "upper");
    ASSERT_EQ(PopupRegistry::instance()->presentedCount(), 4);

    PopupRegistry::dismissPresentedViewControllers();
    EXPECT_FALSE(isOpen(0, "upper"));
    EXPECT_FALSE(isOpen(1, "upper"));
    EXPECT_TRUE(isOpen(0, "lower"));
    EXPECT_TRUE(isOpen(1, "lower"));
    ASSERT_TRUE(presentedCountBecomes(2));

    PopupRegistry::dismissPresentedViewControllers();
    EXPECT_FALSE(isOpen(0, "lower"));
    EXPECT_FALSE(isOpen(1, "lower"));
    ASSERT_TRUE(presentedCountBecomes(0));

    PopupRegistry::dismissPresentedViewControllers();
    EXPECT_EQ(PopupRegistry::instance()->presentedCount(), 0);
}

TEST_F(PopupRegistryWindows, AWindowWithoutPopupsIsLeftAlone)
{
    // The second window's upper sheet was shown last, but only over the
    // second window: the first window's sheet goes too, the lower one stays.
    open(0, "upper");
    open(1, "lower");
    open(1, "upper");

    PopupRegistry::dismissPresentedViewControllers();
    EXPECT_FALSE(isOpen(0, "upper"));
    EXPECT_FALSE(isOpen(1, "upper"));
    EXPECT_TRUE(isOpen(1, "lower"));
    EXPECT_FALSE(isOpen(0, "lower"));
    ASSERT_TRUE(presentedCountBecomes(1));
    QMetaObject::invokeMethod(sheet(1, "lower"), "close");
}

TEST(PopupRegistry, RefusesWhatIsNoPopup)
{
    QObject plain;
    EXPECT_FALSE(PopupRegistry::instance()->track(&plain));
    EXPECT_FALSE(PopupRegistry::instance()->track(nullptr));
    EXPECT_EQ(PopupRegistry::instance()->presentedCount(), 0);
}
