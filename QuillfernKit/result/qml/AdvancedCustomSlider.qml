import QtQuick
import QuillfernKit.Result

// A capsule slider with a round thumb whose track can thicken while it is
// dragged. It draws the value against the range and never writes it: a drag
// reports the pointer's position as a fraction of the width, unclamped.
Item {
    id: slider

    property real value: 0
    property real from: 0
    property real to: 1
    // Starts at the owner's value; a drag changes it.
    property real trackHeight: 8
    property color trackColor: Qt.rgba(0.5, 0.5, 0.5, 0.3)
    property color progressColor: palette.highlight
    property color thumbColor: "white"
    property color thumbStrokeColor: Qt.rgba(0.5, 0.5, 0.5, 0.5)
    property bool shouldScaleThumb: false
    readonly property real progressWidth: ViewUtilities.sliderProgressWidth(value, from, to, width)
    readonly property real thumbOffset: ViewUtilities.sliderThumbOffset(value, from, to, width)

    // The pointer's position as a fraction of the width.
    signal editingChanged(real fraction)
    signal editingEnded()

    implicitWidth: 200
    implicitHeight: 20
    height: 20

    Accessible.role: Accessible.Slider
    Accessible.focusable: true

    Rectangle {
        objectName: "track"
        anchors.verticalCenter: parent.verticalCenter
        width: slider.width
        height: slider.trackHeight
        radius: height / 2
        color: slider.trackColor

        Behavior on height {
            NumberAnimation { duration: 200 }
        }
    }

    Rectangle {
        objectName: "progress"
        anchors.verticalCenter: parent.verticalCenter
        width: slider.progressWidth
        height: slider.trackHeight
        radius: height / 2
        color: slider.progressColor

        Behavior on height {
            NumberAnimation { duration: 200 }
        }
    }

    Rectangle {
        objectName: "thumb"
        x: slider.thumbOffset
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        radius: 10
        color: slider.thumbColor
        border.width: 2
        border.color: slider.thumbStrokeColor
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => changed(mouse.x)
        onPositionChanged: mouse => changed(mouse.x)
        onReleased: finished()
        onCanceled: finished()

        function changed(x) {
            slider.trackHeight = ViewUtilities.sliderTrackHeightWhileDragging(slider.trackHeight,
                                                                               slider.shouldScaleThumb);
            slider.editingChanged(ViewUtilities.sliderDragFraction(x, slider.width));
        }

        function finished() {
            slider.trackHeight = 8;
            slider.editingEnded();
        }
    }
}
