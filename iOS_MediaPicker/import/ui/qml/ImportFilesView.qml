import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import iOS_MediaPicker.Import

// The import sheet: "Import File" over one row per import option. A row
// opens its picker in a cover over the whole window; the cover closes when
// the picker hands back its pick or closes.
Item {
    id: sheet

    // Made and kept alive by the host.
    required property ImportFilesViewModel importFilesViewModel
    readonly property alias pickerCover: cover
    // The cover's MediaPickerView while a picker is shown.
    readonly property alias pickerEntry: coverLoader.item
    readonly property alias rowsRepeater: rowsRepeater

    implicitWidth: 320
    implicitHeight: card.implicitHeight

    ColumnLayout {
        id: card

        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        Label {
            text: qsTr("Import File")
            font.bold: true
            font.pixelSize: 17
            Accessible.name: text
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Repeater {
                id: rowsRepeater

                model: sheet.importFilesViewModel ? sheet.importFilesViewModel.rows : []

                delegate: ColumnLayout {
                    id: entry

                    required property int index
                    required property var modelData

                    Layout.fillWidth: true
                    spacing: 0

                    MenuSeparator {
                        Layout.fillWidth: true
                        padding: 0
                        visible: entry.index > 0
                    }

                    ItemDelegate {
                        objectName: "importRow" + entry.index
                        Layout.fillWidth: true
                        topPadding: 10
                        bottomPadding: 10
                        leftPadding: 2
                        text: entry.modelData.title
                        Accessible.name: text
                        onClicked: sheet.importFilesViewModel.onOptionTapped(entry.index)

                        contentItem: RowLayout {
                            spacing: 0

                            Rectangle {
                                Layout.preferredWidth: 36
                                Layout.preferredHeight: 36
                                Layout.rightMargin: 14
                                radius: 8
                                clip: true
                                border.width: 0.2
                                border.color: Qt.rgba(0.5, 0.5, 0.5, 0.5)

                                Image {
                                    anchors.fill: parent
                                    source: entry.modelData.icon
                                    sourceSize: Qt.size(36, 36)
                                    fillMode: Image.Stretch
                                }
                            }

                            Label {
                                Layout.fillWidth: true
                                text: entry.modelData.title
                                Accessible.ignored: true
                            }

                            Image {
                                source: "qrc:/iOS_MediaPicker/Import/qml/icons/chevron.svg"
                                sourceSize: Qt.size(14, 14)
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }
    }

    // The picker's cover: over the whole window and over every page.
    Popup {
        id: cover

        objectName: "pickerCover"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: sheet.importFilesViewModel !== null
                 && sheet.importFilesViewModel.hasPresentedPicker

        Component.onCompleted: PopupRegistry.track(cover)

        Loader {
            id: coverLoader

            anchors.fill: parent
            active: sheet.importFilesViewModel !== null
                    && sheet.importFilesViewModel.mediaPickerViewModel !== null

            sourceComponent: MediaPickerView {
                viewModel: sheet.importFilesViewModel.mediaPickerViewModel
            }
        }
    }
}
