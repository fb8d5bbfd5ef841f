import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import Tarnwick
import iOS_MediaPicker.Import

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

    // The home view model makes the import sheet's view model once per
    // showing, as its delegate.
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

            // The import sources of this showing's sheet.
            Loader {
                objectName: "importFilePlace"
                Layout.fillWidth: true
                Layout.margins: 16
                active: cover.homeViewModel.importFilesViewModel !== null

                sourceComponent: ImportFilesView {
                    objectName: "importFilesView"
                    importFilesViewModel: cover.homeViewModel.importFilesViewModel
                }
            }
        }
    }
}
