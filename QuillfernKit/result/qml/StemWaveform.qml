import QtQuick
import QtQuick.Controls
import QuillfernKit.Result

// One stem's waveform in its box: the bars tinted up to the position, and
// drags (after 10 points) and taps turned into positions in milliseconds.
Rectangle {
    id: box

    property url audioURL
    // Milliseconds.
    property real position: 0
    property real volumeMultiplier: 1
    property color tintColor: "#f96762"
    property color waveColor: palette.placeholderText
    property bool darkAppearance: palette.window.hslLightness < 0.5
    readonly property alias waveform: waveformItem
    readonly property alias viewModel: viewModel

    // Each new position of a drag, or a tap's.
    signal editingChanged(real position)
    // The drag or tap is over.
    signal editingEnded()

    radius: 12
    color: Qt.rgba(0.33, 0.33, 0.34, 0.35)
    border.width: 1.2
    border.color: darkAppearance ? Qt.rgba(43 / 255, 32 / 255, 36 / 255, 0.5)
                                 : Qt.rgba(waveColor.r, waveColor.g, waveColor.b, 0.1)

    WaveformViewModel {
        id: viewModel

        audioURL: box.audioURL
    }

    Item {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 2
        anchors.bottomMargin: 2

        BusyIndicator {
            objectName: "waveformLoading"
            anchors.centerIn: parent
            height: parent.height
            width: height
            running: viewModel.isLoading
            visible: running
            Accessible.name: qsTr("Loading")
        }

        Text {
            objectName: "noAudioData"
            anchors.centerIn: parent
            visible: !viewModel.isLoading && !waveformItem.hasSamples
            text: qsTr("No audio data")
            color: "gray"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        WaveformItem {
            id: waveformItem

            readonly property bool hasSamples: viewModel.samples.length > 0

            objectName: "waveform"
            anchors.fill: parent
            visible: !viewModel.isLoading && hasSamples
            viewModel: viewModel
            position: box.position
            volumeMultiplier: box.volumeMultiplier
            tintColor: box.tintColor
            waveColor: Qt.rgba(box.waveColor.r, box.waveColor.g, box.waveColor.b, 0.6)
            Accessible.role: Accessible.Slider
            Accessible.name: qsTr("Waveform")
            Accessible.focusable: true

            MouseArea {
                property real pressX: 0
                property bool dragging: false

                objectName: "waveformInput"
                anchors.fill: parent
                preventStealing: true
                onPressed: mouse => {
                    pressX = mouse.x;
                    dragging = false;
                }
                onPositionChanged: mouse => {
                    if (!dragging && Math.abs(mouse.x - pressX) < 10) {
                        return;
                    }
                    dragging = true;
                    box.editingChanged(waveformItem.seekTarget(mouse.x));
                }
                onReleased: mouse => {
                    if (!dragging) {
                        box.editingChanged(waveformItem.seekTarget(mouse.x));
                    }
                    dragging = false;
                    box.editingEnded();
                }
            }
        }
    }
}
