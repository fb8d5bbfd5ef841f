import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick

// The two tabs, Home and Output; opens on Home and keeps its own selection.
Page {
    id: tabView

    readonly property var tabs: [
        { title: qsTr("Home"), symbol: "house" },
        { title: qsTr("Output"), symbol: "folder" }
    ]
    // The window's stack, onto which the home screen pushes its pages.
    property StackView navigationStack
    property alias tabBar: tabBar
    property alias currentIndex: tabBar.currentIndex
    property alias homeScreen: homeScreen

    footer: TabBar {
        id: tabBar

        Repeater {
            model: tabView.tabs

            TabButton {
                required property var modelData
                readonly property string symbol: modelData.symbol

                text: modelData.title
                icon.source: "icons/" + symbol + ".svg"
                display: AbstractButton.TextUnderIcon
            }
        }
    }

    StackLayout {
        id: tabContent

        anchors.fill: parent
        currentIndex: tabBar.currentIndex

        HomeScreen {
            id: homeScreen

            objectName: "homeScreen"
            navigationStack: tabView.navigationStack
        }

        // Made the first time its tab is chosen, then kept; the screen reads
        // the output folder again each time it becomes visible.
        Loader {
            id: outputScreenLoader
        }

        onCurrentIndexChanged: {
            if (currentIndex === outputScreenLoader.StackLayout.index && !outputScreenLoader.item) {
                outputScreenLoader.setSource("output/OutputScreenView.qml",
                                             { objectName: "outputScreenView" });
            }
        }
    }
}
