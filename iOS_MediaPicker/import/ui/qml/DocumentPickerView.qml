import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import iOS_MediaPicker.Import
import iOS_MediaPicker.Library

// The files picker: the desktop's file dialog, then the chosen files copied
// under the progress alert and handed back. Closing the dialog closes the
// picker.
Item {
    id: picker

    required property MediaPickerViewModel viewModel
    readonly property alias dialog: dialog
    readonly property alias progressAlert: progressAlert

    Component.onCompleted: dialog.open()

    FileDialog {
        id: dialog

        title: qsTr("Import from Files")
        fileMode: picker.viewModel.allowsMultipleSelection ? FileDialog.OpenFiles
                                                           : FileDialog.OpenFile
        nameFilters: picker.viewModel.nameFilters
        onAccepted: {
            const chosen = fileMode === FileDialog.OpenFiles ? selectedFiles : [selectedFile];
            picker.viewModel.documentPicker.pick(chosen);
        }
        onRejected: picker.viewModel.close()
    }

    ProgressAlertView {
        id: progressAlert

        alert: picker.viewModel.documentPicker.alert
        visible: picker.viewModel.documentPicker.copying
    }

    Connections {
        target: picker.viewModel.documentPicker

        function onCancelled() {
            picker.viewModel.close();
        }
    }
}
