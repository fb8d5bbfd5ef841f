import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import iOS_MediaPicker.Import

// The download in progress, over its engine (a DownloadInProgressViewModel):
// a moving bar until the first byte (and after it when no length was
// announced, with the size so far), else the filled bar, the percentage and
// both sizes; offline, the red line and Retry. The engine starts when the
// screen comes into view; Cancel asks first while online.
Pane {
    id: screen

    required property QtObject viewModel
    property real downloadTrackHeight: 12
    property color trackColor: Qt.rgba(0, 0, 0, 0.1)

    // The engine may go before the screen does.
    readonly property bool reachable: screen.viewModel?.isReachable ?? true
    readonly property QtObject snapshot: screen.viewModel?.uiSnapshot ?? null
    readonly property bool started: screen.snapshot?.hasStarted ?? false
    readonly property bool lengthKnown: screen.snapshot?.totalSizeKnown ?? false
    readonly property real progress: screen.snapshot?.progress ?? 0
    readonly property color systemBlue: "#007AFF"
    readonly property color secondaryColor: Qt.rgba(0.24, 0.24, 0.26, 0.6)

    readonly property alias title: title
    readonly property alias movingBar: movingBar
    readonly property alias filledBar: filledBar
    readonly property alias percentage: percentage
    readonly property alias downloadedSize: downloadedSize
    readonly property alias totalSize: totalSize
    readonly property alias offlineLine: offlineLine
    readonly property alias cancelButton: cancelButton
    readonly property alias retryButton: retryButton
    readonly property alias buttonDivider: buttonDivider
    readonly property alias cancelAlert: cancelAlert

    Component.onCompleted: Qt.callLater(() => screen.viewModel?.startDownload())

    ColumnLayout {
        anchors.fill: parent

        Item {
            Layout.fillHeight: true
        }

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: icon.implicitWidth + 20
            implicitHeight: icon.implicitHeight + 20
            radius: 10
            color: Qt.rgba(0, 0, 0, 0.1)

            IconImage {
                id: icon

                anchors.centerIn: parent
                source: "icons/download.svg"
                sourceSize.width: 28
                sourceSize.height: 28
                color: "black"
            }
        }

        Label {
            id: title

            Layout.alignment: Qt.AlignHCenter
            text: screen.reachable ? qsTranslate("iOS_MediaPicker", "Downloading your file...")
                                   : qsTranslate("iOS_MediaPicker", "Download Failed")
            font.bold: true
            font.pixelSize: 22
            Accessible.name: text
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: screen.reachable

            RowLayout {
                Layout.fillWidth: true
                visible: screen.started && screen.lengthKnown

                LinearProgressView {
                    id: filledBar

                    Layout.fillWidth: true
                    Layout.preferredHeight: screen.downloadTrackHeight
                    value: screen.progress
                    progressBarColor: screen.systemBlue
                    trackColor: screen.trackColor
                    Accessible.name: percentage.text
                }

                Label {
                    id: percentage

                    Layout.preferredWidth: 40
                    horizontalAlignment: Text.AlignRight
                    text: DownloadProgressText.percent(screen.progress)
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    Accessible.name: text
                }
            }

            IndeterminateProgressBar {
                id: movingBar

                Layout.fillWidth: true
                Layout.preferredHeight: screen.downloadTrackHeight
                visible: !screen.started || !screen.lengthKnown
                progressBarColor: screen.systemBlue
                trackColor: screen.trackColor
                progressBarWidthFraction: 0.33
                animationDuration: 1.5
                Accessible.name: title.text
            }

            RowLayout {
                Layout.fillWidth: true
                visible: screen.started

                Label {
                    id: downloadedSize

                    Layout.alignment: screen.lengthKnown ? Qt.AlignLeft : Qt.AlignHCenter
                    Layout.fillWidth: !screen.lengthKnown
                    horizontalAlignment: Text.AlignHCenter
                    text: DownloadProgressText.megabytes(screen.snapshot?.downloadedSize ?? 0)
                    font.pixelSize: 15
                    color: screen.secondaryColor
                    Accessible.name: text
                }

                Item {
                    Layout.fillWidth: true
                    visible: screen.lengthKnown
                }

                Label {
                    id: totalSize

                    visible: screen.lengthKnown
                    text: DownloadProgressText.megabytes(screen.snapshot?.totalSize ?? 0)
                    font.pixelSize: 15
                    color: screen.secondaryColor
                    Accessible.name: text
                }
            }
        }

        Label {
            id: offlineLine

            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 2
            visible: !screen.reachable
            text: qsTranslate("iOS_MediaPicker", "No Internet connection. Please try again.")
            color: "red"
            wrapMode: Text.Wrap
            Accessible.name: text
        }

        Item {
            Layout.fillHeight: true
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.rgba(0, 0, 0, 0.15)
        }

        RowLayout {
            Layout.fillWidth: true

            Button {
                id: cancelButton

                Layout.fillWidth: true
                flat: true
                text: qsTranslate("iOS_MediaPicker", "Cancel")
                leftPadding: 20
                rightPadding: 20
                topPadding: 8
                bottomPadding: 8
                Accessible.name: text
                onClicked: screen.viewModel.cancelTapped()
            }

            Rectangle {
                id: buttonDivider

                visible: !screen.reachable
                implicitWidth: 1
                implicitHeight: 30
                color: Qt.rgba(0, 0, 0, 0.15)
            }

            Button {
                id: retryButton

                Layout.fillWidth: true
                visible: !screen.reachable
                flat: true
                text: qsTranslate("iOS_MediaPicker", "Retry")
                font.weight: Font.DemiBold
                leftPadding: 20
                rightPadding: 20
                topPadding: 8
                bottomPadding: 8
                Accessible.name: text
                onClicked: screen.viewModel.retryDownload()
            }
        }
    }

    AlertDialog {
        id: cancelAlert

        title: qsTranslate("iOS_MediaPicker", "Are you sure you want to cancel?")
        visible: screen.viewModel?.showCancelAlert ?? false
        closePolicy: Popup.NoAutoClose

        footer: DialogButtonBox {
            Button {
                text: qsTranslate("iOS_MediaPicker", "Yes")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
                Accessible.name: text
            }
            Button {
                text: qsTranslate("iOS_MediaPicker", "No")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                Accessible.name: text
            }
        }

        onAccepted: screen.viewModel.confirmCancel()
        onRejected: screen.viewModel.showCancelAlert = false
    }
}
