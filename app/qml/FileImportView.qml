import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import Tarnwick

// The import cover: a 350-wide card over the dimmed window with the chosen
// feature's header and the import sources. It fills the window over every
// page and closes only through its "Close" button or a delivered pick.
Popup {
    id: cover

    // The home screen's view model: the cover's flag and the pick's receiver.
    required property HomeScreenViewModel homeViewModel
    // The demo card's title; empty until the features' demo cards exist.
    property string viewTitle

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    closePolicy: Popup.NoAutoClose

    // The import sheet's view model is made here, once per showing, with the
    // home view model as its delegate; the demo card's model likewise.
    Component.onCompleted: PopupRegistry.track(cover)

    background: Rectangle {
        // A press on the dimmed area does nothing.
        color: Qt.rgba(0, 0, 0, 0.45)
    }

    Pane {
        id: card

        objectName: "importCard"
        anchors.centerIn: parent
        width: 350
        padding: 0
        background: Rectangle {
            color: cover.palette.base
            radius: 20
        }

        ColumnLayout {
            width: parent.width
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 12

                Label {
                    text: cover.viewTitle
                    font.bold: true
                    Accessible.name: text
                }

                Item {
                    Layout.fillWidth: true
                }

                IconButton {
                    objectName: "closeImportButton"
                    source: "qrc:/QuillfernKit/Ui/qml/icons/close.svg"
                    text: qsTr("Close")
                    tint: AppColors.appPrimary
                    onClicked: cover.homeViewModel.showPickerOptionSheet = false
                }
            }

            // The import sources take this place.
            Label {
                objectName: "importFilePlace"
                Layout.fillWidth: true
                Layout.margins: 16
                Layout.minimumHeight: 120
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Import File")
                Accessible.name: text
            }
        }
    }
}
