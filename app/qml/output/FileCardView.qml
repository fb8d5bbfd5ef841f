import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import Tarnwick

// One entry of the output folder: its thumbnail tile, name, play time and
// size, and the menu of what can be done with it. A click or Return plays
// it; Delete asks first.
ItemDelegate {
    id: card

    required property int index
    required property string fileName
    required property string filePath
    required property url fileURL
    required property string durationText
    required property string sizeText
    required property url thumbnailSource
    required property bool isVideo
    required property bool isRegularFile
    // The list's view model: deleteFiles(rows).
    property var fileViewModel
    // The share menu's actions; replaceable by tests.
    property ShareSheetActions shareActions: ShareSheetActions {}

    // The player sheet, the share menu and the delete question, made on demand.
    signal presented(var popup)

    function play() {
        if (isRegularFile) {
            present(playerSheet, { source: fileURL });
        }
    }
    function share() {
        // Given to createObject, a list<url> arrives empty on Qt 6.4: set it after.
        present(shareSheet, {}, sheet => sheet.files = [fileURL]);
    }
    function save() {
        if (isRegularFile) {
            MacSavePanel.present(fileURL, null);
        }
    }
    function showInFolder() {
        shareActions.showInFolder([fileURL]);
    }
    // The menus are made when asked for, not with every card; each returns
    // the menu it shows.
    function showActionMenu() {
        const menu = makeMenu(actionMenu);
        menu.popup(moreButton, 0, moreButton.height);
        return menu;
    }
    function showContextMenu() {
        const menu = makeMenu(contextMenu);
        menu.popup();
        return menu;
    }
    function makeMenu(component) {
        const menu = component.createObject(card);
        menu.closed.connect(() => menu.destroy());
        return menu;
    }
    function askDelete() {
        present(deleteAlert, {});
    }
    function present(component, properties, prepare) {
        const popup = component.createObject(card, properties);
        if (prepare) {
            prepare(popup);
        }
        popup.closed.connect(() => popup.destroy());
        popup.open();
        card.presented(popup);
    }

    width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                         : implicitWidth
    topInset: 0
    bottomInset: 0
    topPadding: 10
    bottomPadding: 10
    rightPadding: 10
    leftPadding: 0
    hoverEnabled: true

    Accessible.role: Accessible.ListItem
    Accessible.name: fileName
    Accessible.onPressAction: card.play()

    onClicked: card.play()
    // A card kept for reuse shows no row, to assistive technology neither.
    ListView.onPooled: card.visible = false
    ListView.onReused: card.visible = true

    background: Rectangle {
        color: card.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.08) : "transparent"
        radius: 8
    }

    contentItem: RowLayout {
        spacing: 16

        Rectangle {
            id: tile

            objectName: "tile"
            readonly property bool hasImage: thumbnail.status === Image.Ready

            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            radius: 12
            clip: true
            color: Qt.rgba(0.45, 0.45, 0.5, 0.12)
            Accessible.role: Accessible.Graphic
            Accessible.name: hasImage ? qsTr("Thumbnail")
                                      : (card.isVideo ? qsTr("Video file") : qsTr("Audio file"))

            Image {
                id: thumbnail

                objectName: "thumbnail"
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                cache: true
                // Audio files never ask for a picture.
                source: card.isVideo ? card.thumbnailSource : ""
                visible: tile.hasImage
            }

            Image {
                objectName: "placeholder"
                anchors.fill: parent
                anchors.margins: 10
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(30, 30)
                source: card.isVideo ? "icons/video.svg" : "icons/music.note.svg"
                visible: !tile.hasImage
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Label {
                objectName: "title"
                Layout.fillWidth: true
                text: card.fileName
                font.weight: Font.Medium
                elide: Text.ElideMiddle
                maximumLineCount: 1
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            Label {
                objectName: "facts"
                Layout.fillWidth: true
                text: card.durationText + "  •  " + card.sizeText
                font.pixelSize: 12
                opacity: 0.7
                Accessible.role: Accessible.StaticText
                Accessible.name: card.durationText + " • " + card.sizeText
            }
        }

        IconButton {
            id: moreButton

            objectName: "more"
            text: qsTr("More")
            source: "icons/ellipsis.svg"
            size: 16
            leftPadding: 10
            rightPadding: 10
            tint: palette.mid
            onClicked: card.showActionMenu()
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: card.showContextMenu()
    }
    TapHandler {
        acceptedDevices: PointerDevice.TouchScreen
        onLongPressed: card.showContextMenu()
    }

    Component {
        id: actionMenu

        Menu {
            objectName: "actionMenu"

            MenuItem {
                text: qsTr("Play")

                Accessible.onPressAction: if (enabled) triggered()
                icon.source: "icons/play.svg"
                enabled: card.isRegularFile
                onTriggered: card.play()
            }
            MenuItem {
                text: qsTr("Share")
                Accessible.onPressAction: if (enabled) triggered()
                icon.source: "icons/square.and.arrow.up.svg"
                onTriggered: card.share()
            }
            MenuItem {
                text: qsTr("Delete")
                Accessible.onPressAction: if (enabled) triggered()
                icon.source: "icons/trash.svg"
                palette.windowText: "red"
                onTriggered: card.askDelete()
            }
            MenuItem {
                text: qsTr("Save")
                Accessible.onPressAction: if (enabled) triggered()
                icon.source: "icons/square.and.arrow.down.svg"
                enabled: card.isRegularFile
                onTriggered: card.save()
            }
        }
    }

    Component {
        id: contextMenu

        Menu {
            objectName: "contextMenu"

            MenuItem {
                text: qsTr("Play")

                Accessible.onPressAction: if (enabled) triggered()
                icon.source: "icons/play.svg"
                enabled: card.isRegularFile
                onTriggered: card.play()
            }
            MenuItem {
                text: qsTr("Share")
                Accessible.onPressAction: if (enabled) triggered()
                icon.source: "icons/square.and.arrow.up.svg"
                onTriggered: card.share()
            }
            MenuItem {
                text: qsTr("Save")
                Accessible.onPressAction: if (enabled) triggered()
                icon.source: "icons/square.and.arrow.down.svg"
                enabled: card.isRegularFile
                onTriggered: card.save()
            }
            MenuItem {
                text: qsTr("Show in Folder")
                Accessible.onPressAction: if (enabled) triggered()
                icon.source: "../icons/folder.svg"
                onTriggered: card.showInFolder()
            }
            MenuSeparator {}
            MenuItem {
                text: qsTr("Delete")
                Accessible.onPressAction: if (enabled) triggered()
                icon.source: "icons/trash.svg"
                palette.windowText: "red"
                onTriggered: card.askDelete()
            }
        }
    }

    Component {
        id: playerSheet

        FilePlayerSheet {}
    }

    Component {
        id: shareSheet

        ShareSheetView {
            actions: card.shareActions
        }
    }

    Component {
        id: deleteAlert

        AlertDialog {
            id: alert

            objectName: "deleteAlert"
            title: qsTr("Alert")
            message: qsTr("Are you sure to delete the file?")
            footer: DialogButtonBox {
                Button {
                    text: qsTr("Delete")
                    palette.buttonText: "red"
                    Accessible.name: text
                    Accessible.onPressAction: if (enabled) clicked()
                    DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                }
                Button {
                    text: qsTr("Cancel")
                    Accessible.name: text
                    Accessible.onPressAction: if (enabled) clicked()
                    DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                }
                onClicked: button => {
                    alert.close();
                    if (button.DialogButtonBox.buttonRole === DialogButtonBox.DestructiveRole) {
                        // The row, and this card with it, may go: not from inside its own handler.
                        const viewModel = card.fileViewModel;
                        const row = card.index;
                        Qt.callLater(() => viewModel.deleteFiles([row]));
                    }
                }
            }
        }
    }
}
