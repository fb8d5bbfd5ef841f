import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import iOS_MediaPicker.Import

// The photo library browser: the user's Videos and Pictures by the
// configuration. A tap picks, or with several allowed selects for Next; the
// copies are made under the progress alert, then picked(urls) follows.
// Cancel closes without a pick.
Pane {
    id: view

    property alias configuration: browser.configuration
    property alias folders: browser.folders
    readonly property alias viewModel: browser
    readonly property alias list: list
    readonly property alias selectionBar: selectionBar
    readonly property alias progressAlert: progressAlert
    readonly property alias cancelButton: cancelButton

    signal picked(var urls)
    signal closed

    padding: 0
    Component.onCompleted: browser.reload()

    PhotoLibraryPickerViewModel {
        id: browser

        onPicked: urls => view.picked(urls)
        onClosed: view.closed()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ToolBar {
            Layout.fillWidth: true

            ToolButton {
                id: cancelButton

                text: qsTr("Cancel")
                Accessible.name: text
                onClicked: browser.close()
            }
        }

        LibraryListView {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true
            model: browser.model
            selectable: browser.multipleSelection
            onTapped: row => browser.tap(row)
        }

        SelectionBar {
            id: selectionBar

            Layout.fillWidth: true
            visible: browser.multipleSelection
            selectedCount: browser.model.selectedCount
            onNext: browser.next()
        }
    }

    ProgressAlertView {
        id: progressAlert

        alert: browser.alert
        visible: browser.alertShown
    }
}
