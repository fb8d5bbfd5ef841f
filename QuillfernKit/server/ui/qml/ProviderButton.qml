import QtQuick
import QtQuick.Controls

// A full-width sign-in button: an optional icon and a text on a rounded,
// lightly outlined plate with a soft shadow below it.
Button {
    id: button

    property url iconSource
    property color plateColor: Qt.rgba(1, 1, 1, 0.7)
    property color textColor: "black"
    property color outlineColor: Qt.rgba(0.5, 0.5, 0.5, 0.3)
    property real outlineWidth: 1

    implicitHeight: 50
    font.pixelSize: 16
    font.weight: Font.Medium

    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.onPressAction: {
        if (button.enabled) {
            button.clicked();
        }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 8

            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                sourceSize.width: 20
                sourceSize.height: 20
                source: button.iconSource
                visible: button.iconSource != ""
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: button.font
                color: button.textColor
            }
        }
    }

    background: Item {
        implicitHeight: 50

        // The shadow: black at a tenth, one point down.
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.bottomMargin: -1
            radius: 8
            color: Qt.rgba(0, 0, 0, 0.1)
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: button.down ? Qt.darker(button.plateColor, 1.1) : button.plateColor
            border.width: button.outlineWidth
            border.color: button.outlineColor
        }
    }
}
