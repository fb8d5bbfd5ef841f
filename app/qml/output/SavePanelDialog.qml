import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QuillfernKit.Ui
import Tarnwick

// What MacSavePanel shows for one file: the save dialog, the question before
// replacing a file, the copy's progress with Cancel, and the alert when the
// copy failed. finished() comes once, with the saved copy or with nothing.
Item {
    id: panel

    // The file to copy, the folder the dialog starts in and the name it proposes.
    property url sourceFile
    property url startFolder
    property url proposedFile
    // Where the user chose to save.
    property url chosenFile

    signal finished(url savedFile)

    function open() {
        saveDialog.currentFolder = startFolder;
        saveDialog.selectedFile = proposedFile;
        saveDialog.open();
    }
    // The dialog's answer: asks before replacing anything already there.
    function choose(file) {
        chosenFile = file;
        if (copyJob.exists(file)) {
            replaceAlert.open();
        } else {
            startCopy();
        }
    }
    function startCopy() {
        progressPopup.open();
        copyJob.start(sourceFile, chosenFile);
    }

    anchors.fill: parent

    FileDialog {
        id: saveDialog

        title: qsTr("Save")
        // The panel gets its window only after it was made: without one the
        // dialog never shows.
        parentWindow: panel.Window.window
        fileMode: FileDialog.SaveFile
        // Our own question asks before a file is replaced.
        options: FileDialog.DontConfirmOverwrite
        onVisibleChanged: {
            // Some dialogs only take the proposed name once they show.
            if (visible && selectedFile.toString() === "") {
                selectedFile = panel.proposedFile;
            }
        }
        onAccepted: panel.choose(selectedFile)
        onRejected: panel.finished("")
    }

    FileCopyJob {
        id: copyJob

        onSaved: destination => {
            progressPopup.close();
            panel.finished(destination);
        }
        onFailed: {
            progressPopup.close();
            failureAlert.open();
        }
        onCancelled: {
            progressPopup.close();
            panel.finished("");
        }
    }

    AlertDialog {
        id: replaceAlert

        objectName: "replaceAlert"
        title: qsTr("“%1” already exists.").arg(decodeURIComponent(
                   panel.chosenFile.toString().split("/").pop()))
        message: qsTr("Do you want to replace it?")
        footer: DialogButtonBox {
            Button {
                text: qsTr("Replace")
                Accessible.name: text
                Accessible.onPressAction: if (enabled) clicked()
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                text: qsTr("Cancel")
                Accessible.name: text
                Accessible.onPressAction: if (enabled) clicked()
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        onClosed: result === Dialog.Accepted ? panel.startCopy() : panel.finished("")
    }

    Popup {
        id: progressPopup

        objectName: "saveProgress"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 16

        Column {
            spacing: 12

            Label {
                text: qsTr("Saving…")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ProgressBar {
                width: 260
                value: copyJob.progress
                Accessible.name: qsTr("Saving progress")
            }
            Button {
                objectName: "cancelSave"
                anchors.right: parent.right
                text: qsTr("Cancel")
                Accessible.name: text
                Accessible.onPressAction: if (enabled) clicked()
                onClicked: copyJob.cancel()
            }
        }
    }

    AlertDialog {
        id: failureAlert

        objectName: "saveFailedAlert"
        title: qsTr("Alert")
        message: qsTr("Failed to save file")
        standardButtons: Dialog.Ok
        onClosed: panel.finished("")
    }
}
