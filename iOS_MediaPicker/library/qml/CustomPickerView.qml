import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import iOS_MediaPicker.Library

// The component's own browser over the photo library list: taps ask the
// delegate before selecting, Next hands the selection back, Close asks to
// close.
Pane {
    id: view

    required property CustomMediaPickerViewModel photoPickerVM

    readonly property alias list: list
    readonly property alias selectionBar: selectionBar
    readonly property alias closeButton: closeButton

    padding: 0
    Component.onCompleted: view.photoPickerVM.reload()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ToolBar {
            Layout.fillWidth: true

            ToolButton {
                id: closeButton

                text: qsTr("Close")
                Accessible.name: text
                onClicked: view.photoPickerVM.close()
            }
        }

        LibraryListView {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.photoPickerVM.model
            selectable: true
            accentColor: view.photoPickerVM.primaryColor
            onTapped: row => view.photoPickerVM.tap(row)
        }

        SelectionBar {
            id: selectionBar

            Layout.fillWidth: true
            selectedCount: view.photoPickerVM.model.selectedCount
            accentColor: view.photoPickerVM.primaryColor
            onNext: view.photoPickerVM.confirm()
        }
    }
}
