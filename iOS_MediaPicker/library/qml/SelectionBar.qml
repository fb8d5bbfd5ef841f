import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The bar under a browser that allows several items: the count and Next.
ToolBar {
    id: bar

    property int selectedCount: 0
    property color accentColor: "#007AFF"

    readonly property alias countLabel: countLabel
    readonly property alias nextButton: nextButton

    signal next

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12

        Label {
            id: countLabel

            Layout.fillWidth: true
            text: bar.selectedCount + " " + qsTr("Items Selected")
            Accessible.name: text
        }

        Button {
            id: nextButton

            text: qsTr("Next")
            enabled: bar.selectedCount > 0
            palette.button: bar.accentColor
            palette.buttonText: "white"
            Accessible.name: text
            onClicked: bar.next()
        }
    }
}
