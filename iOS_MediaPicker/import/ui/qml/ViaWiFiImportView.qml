import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import iOS_MediaPicker.Import

// The Wi-Fi import screen: while shown, an upload server waits for files sent
// from a phone's browser; the received files that are complete can be picked
// and handed back. One per presentation: its view model is made with it.
Page {
    id: view

    // The file extensions accepted; read once, when the screen is made.
    property var allowedTypes: []
    // Whether the address, QR code and PIN stay on screen while files arrive.
    property bool showConnectionInfo: false
    // Where the server listens (empty: the first network interface) and
    // where received files go (empty: the importer's own folder).
    property alias bindAddress: session.bindAddress
    property alias receivedFolder: session.receivedFolder
    readonly property WiFiImporterViewModel viewModel: session.viewModel
    readonly property int phase: viewModel ? viewModel.phase : WiFiImporterViewModel.Idle
    readonly property var arrivals: viewModel ? viewModel.arrivals : null
    readonly property int selectedCount: arrivals ? arrivals.selectedCount : 0
    // "Done Receiving" was pressed: the list waits for "Import Files".
    property bool receptionDone: false

    // The selected completed files, in the order they arrived.
    signal fileReceived(var files)
    // The screen is done: the host closes it.
    signal closed

    function importFiles() {
        // The view model closes the port before it hands anything back.
        const files = view.viewModel.importFiles();
        view.fileReceived(files);
        view.closed();
    }

    function followVisibility() {
        if (!view.viewModel) {
            return;
        }
        if (view.visible) {
            view.viewModel.start();
        } else {
            view.viewModel.stop();
        }
    }

    title: view.phase === WiFiImporterViewModel.Receiving && view.selectedCount === 0
           ? qsTranslate("iOS_MediaPicker", "Select Items")
           : qsTranslate("iOS_MediaPicker", "Import via WiFi")

    onVisibleChanged: followVisibility()
    onPhaseChanged: {
        if (phase !== WiFiImporterViewModel.Receiving) {
            receptionDone = false;
        }
    }
    Component.onCompleted: {
        if (view.visible) {
            followVisibility();
        }
    }
    Component.onDestruction: {
        if (view.viewModel) {
            view.viewModel.stop();
        }
    }

    WiFiImportSession {
        id: session

        allowedTypes: view.allowedTypes
    }

    Timer {
        id: copiedTimer

        interval: 2000
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            Label {
                objectName: "titleLabel"
                Layout.fillWidth: true
                leftPadding: 12
                text: view.title
                font.bold: true
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            IconButton {
                objectName: "closeButton"
                text: qsTr("Close")
                source: "qrc:/QuillfernKit/Ui/qml/icons/close.svg"
                onClicked: view.closed()
            }
        }
    }

    ColumnLayout {
        objectName: "preparingState"
        anchors.centerIn: parent
        visible: view.phase === WiFiImporterViewModel.Preparing
        spacing: 8

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: parent.visible
            Accessible.name: preparingLabel.text
        }
        Label {
            id: preparingLabel

            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("iOS_MediaPicker", "Preparing WiFi Server...")
            font.bold: true
            Accessible.name: text
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("iOS_MediaPicker", "Setting up connection")
            Accessible.name: text
        }
    }

    ColumnLayout {
        objectName: "failedState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 420)
        visible: view.phase === WiFiImporterViewModel.Failed
        spacing: 12

        Label {
            objectName: "errorLabel"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: "#d32f2f"
            text: view.viewModel ? view.viewModel.errorMessage : ""
            Accessible.name: text
        }
        Button {
            objectName: "tryAgainButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("iOS_MediaPicker", "Try Again")
            Accessible.name: text
            onClicked: view.viewModel.start()
        }
    }

    ScrollView {
        objectName: "connectedState"
        anchors.fill: parent
        visible: view.phase === WiFiImporterViewModel.Waiting
                 || view.phase === WiFiImporterViewModel.Receiving
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 10

            ColumnLayout {
                objectName: "connectionInfo"
                Layout.fillWidth: true
                Layout.margins: 16
                visible: view.phase === WiFiImporterViewModel.Waiting || view.showConnectionInfo
                spacing: 10

                Label {
                    objectName: "waitingLabel"
                    Layout.alignment: Qt.AlignHCenter
                    visible: view.phase === WiFiImporterViewModel.Waiting
                    text: qsTranslate("iOS_MediaPicker", "Waiting for incoming files...")
                    font.bold: true
                    Accessible.name: text
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    visible: view.phase === WiFiImporterViewModel.Waiting
                    text: qsTranslate("iOS_MediaPicker", "Keep this screen open while transferring files.")
                    Accessible.name: text
                }
                Button {
                    objectName: "addressButton"
                    Layout.alignment: Qt.AlignHCenter
                    flat: true
                    font.bold: true
                    text: view.viewModel ? view.viewModel.address : ""
                    Accessible.name: text
                    onClicked: {
                        session.copyAddress();
                        copiedTimer.restart();
                    }
                }
                Label {
                    objectName: "copiedLabel"
                    Layout.alignment: Qt.AlignHCenter
                    visible: copiedTimer.running
                    text: qsTranslate("iOS_MediaPicker", "URL copied")
                    Accessible.name: text
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTranslate("iOS_MediaPicker", "Open this link in your device’s browser to send files.")
                    Accessible.name: text
                }
                QrCodeItem {
                    objectName: "qrCode"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 232
                    Layout.preferredHeight: 232
                    image: view.viewModel ? view.viewModel.qrCode : undefined
                    Accessible.role: Accessible.Graphic
                    Accessible.name: view.viewModel ? view.viewModel.address : ""
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTranslate("iOS_MediaPicker", "PIN")
                    Accessible.name: text
                }
                Label {
                    objectName: "pinLabel"
                    Layout.alignment: Qt.AlignHCenter
                    font.pixelSize: 32
                    font.bold: true
                    font.letterSpacing: 6
                    text: view.viewModel ? view.viewModel.pin : ""
                    Accessible.name: text
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTranslate("iOS_MediaPicker", "Enter this PIN when your browser asks for credentials.")
                    Accessible.name: text
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    opacity: 0.7
                    text: qsTranslate("iOS_MediaPicker", "Files are sent over your local WiFi without encryption — only use a network you trust.")
                    Accessible.name: text
                }
            }

            ColumnLayout {
                objectName: "receivingState"
                Layout.fillWidth: true
                visible: view.phase === WiFiImporterViewModel.Receiving
                spacing: 8

                Label {
                    objectName: "receivingLabel"
                    Layout.leftMargin: 16
                    visible: !view.receptionDone
                    text: qsTranslate("iOS_MediaPicker", "Receiving Files")
                    font.bold: true
                    Accessible.name: text
                }
                Repeater {
                    objectName: "arrivalList"
                    model: view.arrivals

                    CheckDelegate {
                        id: row

                        required property int index
                        required property string fileName
                        required property int status
                        required property bool selected

                        readonly property bool complete: row.status === WiFiArrivalListModel.Complete

                        objectName: "arrival" + row.index
                        Layout.fillWidth: true
                        text: row.fileName
                        enabled: row.complete
                        checked: row.selected
                        opacity: row.status === WiFiArrivalListModel.Failed ? 0.5 : 1.0
                        Accessible.name: row.fileName
                        onToggled: {
                            view.arrivals.setSelected(row.index, row.checked);
                            row.checked = Qt.binding(() => row.selected);
                        }

                        BusyIndicator {
                            anchors.right: row.indicator.left
                            anchors.verticalCenter: row.verticalCenter
                            height: row.height * 0.6
                            width: height
                            running: row.status === WiFiArrivalListModel.Receiving
                            visible: running
                            // The row's own name stands for it.
                            Accessible.ignored: true
                        }
                    }
                }
                Button {
                    objectName: "doneReceivingButton"
                    Layout.alignment: Qt.AlignHCenter
                    visible: !view.receptionDone
                    text: qsTranslate("iOS_MediaPicker", "Done Receiving")
                    Accessible.name: text
                    onClicked: view.receptionDone = true
                }
                Button {
                    objectName: "importFilesButton"
                    Layout.alignment: Qt.AlignHCenter
                    visible: view.receptionDone
                    enabled: view.selectedCount > 0
                    highlighted: true
                    text: qsTranslate("iOS_MediaPicker", "Import Files")
                    Accessible.name: text
                    onClicked: view.importFiles()
                }
            }
        }
    }
}
