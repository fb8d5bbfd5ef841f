import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import iOS_MediaPicker.Library

// The pickers' progress alert over an AlertViewController: "File p/t",
// "Processing... N%", the bar and a red Cancel, on a card over a dimmed
// window.
Popup {
    id: alertView

    required property AlertViewController alert

    readonly property alias titleLabel: titleLabel
    readonly property alias subtitleLabel: subtitleLabel
    readonly property alias progressBar: progressBar
    readonly property alias cancelButton: cancelButton

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 250
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
    }

    background: Rectangle {
        color: "white"
        radius: 16
    }

    contentItem: ColumnLayout {
        spacing: 12

        Label {
            id: titleLabel

            Layout.topMargin: 20
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: alertView.alert.title
            font.pixelSize: 18
            font.bold: true
            color: "#555555"
            horizontalAlignment: Text.AlignHCenter
            Accessible.name: text
        }

        Label {
            id: subtitleLabel

            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: alertView.alert.subtitle
            font.pixelSize: 14
            color: "gray"
            horizontalAlignment: Text.AlignHCenter
            Accessible.name: text
        }

        ProgressBar {
            id: progressBar

            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 230
            Layout.preferredHeight: 6
            from: 0
            to: 1
            value: alertView.alert.progress
            Accessible.name: subtitleLabel.text

            Behavior on value {
                enabled: alertView.alert.animateProgress

                NumberAnimation {
                    duration: 250
                }
            }

            background: Rectangle {
                implicitWidth: 230
                implicitHeight: 6
                radius: 4
                color: "lightgray"
            }

            contentItem: Item {
                clip: true

                Rectangle {
                    width: progressBar.visualPosition * parent.width
                    height: parent.height
                    radius: 4
                    color: "#007AFF"
                }
            }
        }

        Button {
            id: cancelButton

            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 20
            text: qsTr("Cancel")
            flat: true
            font.pixelSize: 15
            font.weight: Font.Medium
            palette.buttonText: "#FF3B30"
            Accessible.name: text
            onClicked: alertView.alert.cancelTapped()
        }
    }
}
