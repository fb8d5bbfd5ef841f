import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import iOS_MediaPicker.Import

// The address entry: the field, its error line, the note and the download
// button, over the screen's controller, which keeps the text and the error
// line while the download runs. The error line leaves errorClearInterval
// after it came into view, whatever text it then shows.
Pane {
    id: entry

    required property UrlImportController importer
    property int errorClearInterval: 5000
    readonly property alias field: field
    readonly property alias errorLine: errorLine
    readonly property alias downloadButton: downloadButton
    readonly property alias closeButton: closeButton

    readonly property color secondaryColor: Qt.rgba(0.24, 0.24, 0.26, 0.6)

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Item {
            Layout.fillWidth: true
            Layout.bottomMargin: 20
            implicitHeight: Math.max(title.implicitHeight, closeButton.implicitHeight)

            Label {
                id: title

                anchors.fill: parent
                text: qsTranslate("iOS_MediaPicker", "Import from URL")
                font.bold: true
                font.pixelSize: 17
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.name: text
            }

            IconButton {
                id: closeButton

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Close")
                source: "icons/clear.svg"
                size: 22
                tint: entry.secondaryColor
                padding: 0
                onClicked: entry.importer.close()
            }
        }

        CustomTextFieldView {
            id: field

            Layout.fillWidth: true
            Layout.topMargin: 8
            backgroundColor: Qt.rgba(0.95, 0.95, 0.97, 1)
            strokeColor: Qt.rgba(0.33, 0.33, 0.34, 0.34)
            strokeWidth: 1
            text: entry.importer.mediaURLString
            onTextChanged: entry.importer.mediaURLString = field.text
        }

        Label {
            id: errorLine

            Layout.fillWidth: true
            Layout.margins: 8
            visible: entry.importer.errorMessage.length > 0
            text: entry.importer.errorMessage
            color: "red"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.name: text
            // Each time the line comes into view it is due to leave.
            onVisibleChanged: {
                if (errorLine.visible) {
                    clearTimer.restart();
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            spacing: 12

            Label {
                Layout.fillWidth: true
                text: qsTranslate("iOS_MediaPicker", "Note")
                font.bold: true
                Accessible.name: text
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 10

                Repeater {
                    model: [qsTranslate("iOS_MediaPicker",
                                        "Make sure you are connected to the internet."),
                        qsTranslate("iOS_MediaPicker",
                                    "Make sure the link is direct and publicly accessible."),
                        qsTranslate("iOS_MediaPicker",
                                    "You can paste public file URLs to import audio or video.")]

                    Label {
                        required property string modelData

                        Layout.fillWidth: true
                        text: "\u2022 " + modelData
                        color: entry.secondaryColor
                        font.pixelSize: 15
                        wrapMode: Text.Wrap
                        Accessible.name: text
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        Button {
            id: downloadButton

            Layout.fillWidth: true
            text: qsTranslate("iOS_MediaPicker", "Download from URL")
            font.bold: true
            leftPadding: 20
            rightPadding: 20
            topPadding: 14
            bottomPadding: 14
            contentItem: Label {
                text: downloadButton.text
                font: downloadButton.font
                color: "white"
                horizontalAlignment: Text.AlignHCenter
            }
            background: Rectangle {
                radius: 12
                color: downloadButton.down ? Qt.darker("#007AFF", 1.2) : "#007AFF"
            }
            Accessible.name: text
            onClicked: entry.importer.downloadTapped()
        }
    }

    Timer {
        id: clearTimer

        interval: entry.errorClearInterval
        onTriggered: entry.importer.errorMessage = ""
    }

    Component.onCompleted: {
        if (errorLine.visible) {
            clearTimer.restart();
        }
    }
}
