import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import iOS_MediaPicker.Library

// A library browser over its view model: a tap picks, or with several
// allowed selects for Next; the picked files are made ready under the
// progress alert, then picked(urls) follows. Cancel closes without a pick.
Pane {
    id: view

    required property LibraryPickerViewModel browser
    readonly property alias list: list
    readonly property alias selectionBar: selectionBar
    readonly property alias progressAlert: progressAlert
    readonly property alias cancelButton: cancelButton

    signal picked(var urls)
    signal closed

    padding: 0
    Component.onCompleted: view.browser.reload()

    Connections {
        target: view.browser

        function onPicked(urls) {
            view.picked(urls);
        }

        function onClosed() {
            view.closed();
        }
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
                onClicked: view.browser.close()
            }
        }

        LibraryListView {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.browser.model
            selectable: view.browser.multipleSelection
            onTapped: row => view.browser.tap(row)
        }

        SelectionBar {
            id: selectionBar

            Layout.fillWidth: true
            visible: view.browser.multipleSelection
            selectedCount: view.browser.model.selectedCount
            onNext: view.browser.next()
        }
    }

    ProgressAlertView {
        id: progressAlert

        alert: view.browser.alert
        visible: view.browser.alertShown
    }
}
