import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Result

// Sets the playback speed of both stems in steps of 5 % from 50 % to 200 %;
// every value goes straight into the mixer, between a start and an end that
// let the picture follow.
BottomSheet {
    id: sheet

    property AudioMixerEngine mixer
    readonly property alias speedContainer: speed

    signal editingStarted()
    signal editingEnded()
    // The close button was pressed; the sheet then closes.
    signal dismissRequested()

    grownHeightFraction: largeHeightFraction

    function closeSheet() {
        sheet.dismissRequested();
        sheet.close();
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            text: qsTr("Speed Control")
            font.bold: true
            font.pixelSize: 17
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        BarSliderContainer {
            id: speed

            objectName: "speed"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Accessible.name: qsTr("Speed Control")
            label: ViewUtilities.speedText(sheet.mixer ? sheet.mixer.speed : 100)
            value: sheet.mixer ? sheet.mixer.speed : 100
            defaultValue: 100
            from: 50
            to: 200
            step: 5
            markerBarInterval: 25
            labelTextFormatter: value => ViewUtilities.speedText(value)
            onSlidingStarted: sheet.editingStarted()
            onSlidingAction: value => sheet.mixer.speed = value
            onSlidingEnded: sheet.editingEnded()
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
