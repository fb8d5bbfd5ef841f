import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Result
import QuillfernKit.Denoise
import Tarnwick
import iOS_MediaPicker.Import

// The import cover: a 350-wide card over the dimmed window with the chosen
// feature's header, its demo card and the import sources. It fills the
// window over every page and closes only through its "Close" button or a
// delivered pick.
Popup {
    id: cover

    // The home screen's view model: the cover's flag and the pick's receiver.
    required property HomeScreenViewModel homeViewModel
    // The header: the title of the chosen feature's demo card.
    readonly property string viewTitle: demoCard.item ? demoCard.item.viewModel.getViewTitle() : ""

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

    // The demo card in the cover's colours; its texts and background take
    // the cover's palette.
    component FeatureDemoCard: DemoCardView {
        objectName: "importDemoCard"
        primaryColor: Qt.rgba(254 / 255, 157 / 255, 0, 1)
    }

    Component {
        id: separationDemoCard

        FeatureDemoCard {
            viewModel: TWKDemoCardViewModel {}
        }
    }

    Component {
        id: noiseReductionDemoCard

        FeatureDemoCard {
            viewModel: NRDemoCardViewModel {}
        }
    }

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

            // The chosen feature's demo card, with a model of its own made
            // for each showing, once its player can be made without a wait.
            Loader {
                id: demoCard

                objectName: "importDemoCardPlace"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                active: cover.visible && MediaBackendState.ready
                sourceComponent: cover.homeViewModel.selectedFeature === FeatureType.NOISE_REDUCER
                                 ? noiseReductionDemoCard : separationDemoCard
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
