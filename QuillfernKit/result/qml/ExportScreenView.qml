import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Separation
import QuillfernKit.Result

// The "Save" page: runs one export of its exporter when it first comes on
// screen and follows it on the progress card. While it runs there is only
// Cancel (after a confirmation) and no way back; once it has ended, "Back to
// Home" and, after success, playback of the saved files and the share menu.
// Leaving the page returns the exporter's progress to its first state.
Page {
    id: screen

    required property ExportableViewModel viewModel
    // The export to run, handed to the exporter unchanged.
    property var exportFileType
    readonly property ProgressScreenViewModel progress: viewModel ? viewModel.progressViewModel
                                                                  : null
    readonly property bool isDone: progress !== null && progress.isProcessDone
    readonly property bool isRunning: progress !== null && !progress.isProcessDone
                                      && !progress.isProcessFailed
    readonly property var files: viewModel ? viewModel.exportedFileURL : []
    readonly property color actionTint: Qt.rgba(0, 122 / 255, 1, 0.92)
    readonly property alias cancelAlert: cancelAlert
    readonly property alias playerPopup: playerPopup
    readonly property alias shareSheet: shareSheet
    property bool started: false

    // Back was pressed: the page is to leave the stack.
    signal backRequested()
    // "Back to Home" was pressed.
    signal backToHomeRequested()

    title: qsTr("Save")

    // Once per page; a page given no export has nothing to start.
    function startExport() {
        if (screen.started || !screen.viewModel || screen.exportFileType === undefined
                || screen.exportFileType === null) {
            return;
        }
        screen.started = true;
        screen.viewModel.startExporting(screen.exportFileType);
    }

    function play(index) {
        if (index >= screen.files.length) {
            return;
        }
        playerPopup.fileURL = screen.files[index];
        playerPopup.open();
    }

    // The menu offers the files saved when it opens, in saving order.
    function share() {
        shareSheet.files = Array.from(screen.files);
        shareSheet.open();
    }

    // The confirmation comes one turn later, as the exporter may still be
    // reporting.
    function askToCancel() {
        Qt.callLater(() => {
            if (screen.progress) {
                screen.progress.showCancelAlert = true;
            }
        });
    }

    StackView.onActivated: screen.startExport()
    StackView.onRemoved: {
        if (screen.viewModel) {
            screen.viewModel.resetExportProcessStates();
        }
    }

    Connections {
        target: screen.progress

        function onShowCancelAlertChanged() {
            if (screen.progress.showCancelAlert) {
                cancelAlert.open();
            } else {
                cancelAlert.close();
            }
        }
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            IconButton {
                objectName: "backButton"
                visible: !screen.isRunning
                source: "qrc:/QuillfernKit/Ui/qml/icons/back.svg"
                text: qsTr("Back")
                onClicked: screen.backRequested()
            }
            Label {
                Layout.fillWidth: true
                text: screen.title
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            // Keeps the title centred.
            Item {
                Layout.preferredWidth: 40
            }
        }
    }

    component ActionButton: Button {
        id: action

        property url iconSource
        property color tint: screen.actionTint

        Layout.fillWidth: true
        Layout.preferredHeight: 37
        icon.source: action.iconSource
        icon.width: 17
        icon.height: 17
        icon.color: "white"
        font.pixelSize: 17
        font.weight: Font.DemiBold
        palette.button: action.tint
        palette.buttonText: "white"
        Accessible.name: text
        Accessible.onPressAction: if (enabled) clicked()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Item {
            Layout.fillHeight: true
        }

        // Gone with its model when the exporter goes before the page.
        Loader {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(screen.width - 40, 480)
            active: screen.progress !== null
            sourceComponent: ProgressCardView {
                objectName: "progressCard"
                viewModel: screen.progress
            }
        }

        Item {
            Layout.fillHeight: true
        }

        RowLayout {
            objectName: "stemPlayRow"
            Layout.fillWidth: true
            visible: screen.isDone && screen.files.length === 2
            spacing: 12

            ActionButton {
                objectName: "playVocalsButton"
                text: qsTr("Vocals")
                iconSource: "qrc:/QuillfernKit/Result/qml/icons/play.svg"
                onClicked: screen.play(0)
            }
            ActionButton {
                objectName: "playInstrumentsButton"
                text: qsTr("Instruments")
                iconSource: "qrc:/QuillfernKit/Result/qml/icons/play.svg"
                onClicked: screen.play(1)
            }
        }

        RowLayout {
            objectName: "shareRow"
            Layout.fillWidth: true
            visible: screen.isDone
            spacing: 12

            ActionButton {
                objectName: "playButton"
                visible: screen.files.length === 1
                text: qsTr("Play")
                iconSource: "qrc:/QuillfernKit/Result/qml/icons/play.svg"
                onClicked: screen.play(0)
            }
            ActionButton {
                objectName: "shareButton"
                text: qsTr("Share")
                iconSource: "qrc:/QuillfernKit/Result/qml/icons/square.and.arrow.up.svg"
                onClicked: screen.share()
            }
        }

        ColumnLayout {
            objectName: "cancelArea"
            Layout.fillWidth: true
            visible: screen.isRunning
            spacing: 8

            MenuSeparator {
                Layout.fillWidth: true
                padding: 0
            }

            Button {
                objectName: "cancelButton"
                Layout.fillWidth: true
                Layout.minimumHeight: 28
                Layout.maximumHeight: 38
                text: qsTr("Cancel")
                flat: true
                font.pixelSize: 17
                font.weight: Font.DemiBold
                palette.buttonText: ViewUtilities.color("#ff5e59")
                Accessible.name: text
                Accessible.onPressAction: if (enabled) clicked()
                onClicked: screen.askToCancel()
            }
        }

        ActionButton {
            objectName: "backToHomeButton"
            visible: !screen.isRunning
            text: qsTr("Back to Home")
            iconSource: "qrc:/QuillfernKit/Result/qml/icons/house.fill.svg"
            tint: Qt.rgba(0, 122 / 255, 1, 1)
            onClicked: screen.backToHomeRequested()
        }
    }

    // Asked before cancelling: "Cancel" lets the export go on, "Continue" stops it.
    AlertDialog {
        id: cancelAlert

        objectName: "exportCancelAlert"
        parent: Overlay.overlay
        title: screen.progress ? screen.progress.alertTitle : ""
        message: screen.progress ? screen.progress.alertMessage : ""
        closePolicy: Popup.NoAutoClose
        footer: DialogButtonBox {
            Button {
                objectName: "keepExportingButton"
                text: qsTr("Cancel")
                Accessible.name: text
                Accessible.onPressAction: if (enabled) clicked()
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "stopExportButton"
                text: qsTr("Continue")
                Accessible.name: text
                Accessible.onPressAction: if (enabled) clicked()
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: screen.viewModel.cancelExportProcess()
        onClosed: {
            if (screen.progress) {
                screen.progress.showCancelAlert = false;
            }
        }
    }

    OutputVideoPlayer {
        id: playerPopup

        objectName: "outputVideoPlayer"
    }

    ShareSheetView {
        id: shareSheet

        objectName: "shareSheet"
    }
}
