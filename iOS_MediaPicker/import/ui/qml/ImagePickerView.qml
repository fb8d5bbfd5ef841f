import QtQuick
import QtQuick.Dialogs
import iOS_MediaPicker.Import

// The picker of one movie: the desktop's file dialog offering movies only;
// the chosen file is handed back as it is.
Item {
    id: picker

    required property MediaPickerViewModel viewModel
    readonly property alias dialog: dialog

    Component.onCompleted: dialog.open()

    FileDialog {
        id: dialog

        title: qsTr("Import a Movie")
        fileMode: FileDialog.OpenFile
        nameFilters: picker.viewModel.nameFilters
        onAccepted: picker.viewModel.imagePicker.fileChosen(selectedFile)
        onRejected: picker.viewModel.imagePicker.didCancel()
    }

    Connections {
        target: picker.viewModel.imagePicker

        function onDismissRequested() {
            picker.viewModel.close();
        }
    }
}
