import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The two tabs, Home and Output; opens on Home and keeps its own selection.
Page {
    id: tabView

    readonly property var tabs: [
        { title: qsTr("Home"), symbol: "house" },
        { title: qsTr("Output"), symbol: "folder" }
    ]
    property alias tabBar: tabBar
    property alias currentIndex: tabBar.currentIndex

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

        // HomeScreen goes here.
        Item {
            objectName: "homeScreen"
        }

        // OutputScreenView goes here.
        Item {
            objectName: "outputScreenView"
        }
    }
}
