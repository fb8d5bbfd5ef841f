import QtQuick
import QtQuick.Controls
import Tarnwick

// The program's only window: a navigation stack around the tab view. Screens
// that the home screen opens are pushed onto this stack, over the tabs.
ApplicationWindow {
    id: window

    property alias navigationStack: navigationStack
    property alias tabView: tabView
    property alias homeScreen: tabView.homeScreen

    width: 1100
    height: 720
    visible: true

    StackView {
        id: navigationStack

        anchors.fill: parent
        initialItem: MainTabView {
            id: tabView

            navigationStack: navigationStack
        }
    }
}
