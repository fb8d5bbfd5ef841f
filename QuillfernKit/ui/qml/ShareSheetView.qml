import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui

// The share menu for a list of local files, centred over the window: copy
// them to the clipboard, open the one file with another program, or show
// them in the file manager. Each entry closes the menu.
Popup {
    id: shareSheet

    // The files to share, in order, as file URLs.
    property list<url> files
    // The actions behind the entries; replaceable by tests.
    property ShareSheetActions actions: ShareSheetActions {}

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    padding: 8
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Component.onCompleted: PopupRegistry.track(shareSheet)

    ColumnLayout {
        spacing: 2

        Repeater {
            model: [
                { name: "copy", title: qsTr("Copy File") },
                { name: "openWith", title: qsTr("Open With…") },
                { name: "showInFolder", title: qsTr("Show in Folder") }
            ]

            ItemDelegate {
                required property var modelData

                objectName: modelData.name
                Layout.fillWidth: true
                text: modelData.title
                enabled: modelData.name !== "openWith"
                         || shareSheet.actions.canOpenWith(shareSheet.files)
                Accessible.name: text
                Accessible.onPressAction: if (enabled) clicked()
                onClicked: shareSheet.run(modelData.name)
            }
        }
    }

    function run(name) {
        const files = Array.from(shareSheet.files);
        shareSheet.close();
        if (name === "copy") {
            shareSheet.actions.copyFiles(files);
        } else if (name === "openWith") {
            shareSheet.actions.openWith(files[0]);
        } else {
            shareSheet.actions.showInFolder(files);
        }
    }
}
