#include <gtest/gtest.h>
#include <memory>
#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

namespace {

constexpr char windowWithIconButton[] = R"(
import QtQuick
import QuillfernKit.Ui

Window {
    property alias button: button

    width: 200
    height: 100
    visible: true

    IconButton {
        id: button

        text: "Settings"
        source: "qrc:/QuillfernKit/Ui/qml/icons/settings.svg"
    }
}
)";

} // namespace

// What an assistive technology sees of the button, and its "Press" action.
TEST(IconButton, AssistiveTechnologiesPressItAsANamedPushButton)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(windowWithIconButton, QUrl());
    std::unique_ptr<QObject> window(component.create());
    ASSERT_TRUE(window) << component.errorString().toStdString();
    auto *button = window->property("button").value<QObject *>();
    QSignalSpy clicked(button, SIGNAL(clicked()));

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Settings"));
    QAccessibleActionInterface *actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);

    // A disabled button ignores it.
    button->setProperty("enabled", false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);
}
