import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Result

// Shifts the vocals and the instruments by whole semitones, each on its own
// strip; every value goes straight into the mixer.
BottomSheet {
    id: sheet

    property AudioMixerEngine mixer
    readonly property alias vocalsContainer: vocals
    readonly property alias instrumentsContainer: instruments

    // The close button was pressed; the sheet then closes.
    signal dismissRequested()

    grownHeightFraction: largeHeightFraction

    function closeSheet() {
        sheet.dismissRequested();
        sheet.close();
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 26
            text: qsTr("Pitch Control")
            font.bold: true
            font.pixelSize: 17
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 4

            BarSliderContainer {
                id: vocals

                objectName: "vocalsPitch"
                Layout.fillWidth: true
                title: qsTr("Vocals")
                label: ViewUtilities.pitchText(sheet.mixer ? sheet.mixer.vocalsPitch : 0)
                value: sheet.mixer ? sheet.mixer.vocalsPitch : 0
                defaultValue: 0
                from: -12
                to: 12
                step: 1
                markerBarInterval: 6
                labelTextFormatter: value => ViewUtilities.pitchText(value)
                onSlidingAction: value => sheet.mixer.vocalsPitch = value
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                implicitHeight: 1
                color: palette.mid
            }

            BarSliderContainer {
                id: instruments

                objectName: "instrumentsPitch"
                Layout.fillWidth: true
                title: qsTr("Instruments")
                label: ViewUtilities.pitchText(sheet.mixer ? sheet.mixer.instrumentsPitch : 0)
                value: sheet.mixer ? sheet.mixer.instrumentsPitch : 0
                defaultValue: 0
                from: -12
                to: 12
                step: 1
                markerBarInterval: 6
                labelTextFormatter: value => ViewUtilities.pitchText(value)
                onSlidingAction: value => sheet.mixer.instrumentsPitch = value
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    IconButton {
        objectName: "closeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        source: "qrc:/QuillfernKit/Result/qml/icons/xmark.circle.svg"
        text: qsTr("Close")
        tint: Qt.rgba(0.5, 0.5, 0.5, 0.5)
        onClicked: sheet.closeSheet()
    }
}
