import QtQuick
import QuillfernKit.Result

// The drawn slider of the result screen: a seek bar or a stem's fader, lying
// or upright. It draws the value its owner passes in and reports every value
// a person's press or drag gives, kept within the range; it never moves by
// itself.
Item {
    id: slider

    // The value drawn; the owner stores what the slider reports and passes it back.
    property real value: 0
    property real from: 0
    property real to: 1
    property bool isSeekbar: false
    // Only faders stand upright.
    property bool vertical: false
    property real trackHeight: 8
    property real thumbDiameter: 26.5
    property color primaryColor: palette.windowText

    readonly property color trackColor: Qt.rgba(0.47, 0.47, 0.50, 0.24)
    readonly property color fillStartColor: Qt.rgba(1.0, 0.37, 0.35, 1)
    readonly property color accentColor: Qt.rgba(1.0, 0.17, 0.40, 1)
    readonly property color rimColor: Qt.rgba(0.33, 0.33, 0.34, 0.4)
    readonly property color rimHighlight: Qt.rgba(1, 1, 1, 0.7)
    readonly property real thickness: Math.max(trackHeight, thumbDiameter)
    // Where the value lies along the track, 0 at its start; 0 for an empty range.
    readonly property real fraction: to !== from ? (value - from) / (to - from) : 0
    readonly property real length: vertical ? height : width

    // Each new value of a press or drag.
    signal editingChanged(real value)
    // The press or drag is over.
    signal editingEnded()

    // The value a point along the track means: from the leading edge when
    // lying, from the bottom when upright.
    function valueAt(along) {
        if (slider.length <= 0 || slider.to === slider.from) {
            return slider.from;
        }
        const v = slider.from + (along / slider.length) * (slider.to - slider.from);
        return Math.min(Math.max(v, slider.from), slider.to);
    }

    function valueAtY(y) {
        return valueAt(slider.height - y);
    }

    implicitWidth: vertical ? thickness : 200
    implicitHeight: vertical ? 200 : thickness

    Accessible.role: Accessible.Slider
    Accessible.focusable: true

    // Track and filled part, cut to a capsule.
    Rectangle {
        id: track

        x: slider.vertical ? (slider.width - width) / 2 : 0
        y: slider.vertical ? 0 : (slider.height - height) / 2
        width: slider.vertical ? slider.trackHeight : slider.width
        height: slider.vertical ? slider.height : slider.trackHeight
        radius: slider.trackHeight / 2
        color: slider.trackColor
        clip: true

        Rectangle {
            objectName: "fill"
            x: 0
            y: slider.vertical ? parent.height - height : 0
            width: slider.vertical ? parent.width : Math.max(0, slider.fraction * parent.width)
            height: slider.vertical ? Math.max(0, slider.fraction * parent.height) : parent.height
            radius: slider.trackHeight / 2
            color: slider.isSeekbar ? slider.primaryColor : "transparent"
            gradient: slider.isSeekbar ? null : fillGradient
        }

        Gradient {
            id: fillGradient

            orientation: slider.vertical ? Gradient.Vertical : Gradient.Horizontal
            GradientStop {
                position: 0
                color: slider.vertical ? slider.accentColor : slider.fillStartColor
            }
            GradientStop {
                position: 1
                color: slider.vertical ? slider.fillStartColor : slider.accentColor
            }
        }
    }

    // The thumb, centred on the end of the filled part.
    Item {
        objectName: "thumb"
        width: slider.thumbDiameter
        height: slider.thumbDiameter
        x: slider.vertical ? (slider.width - width) / 2 : slider.fraction * slider.width - width / 2
        y: slider.vertical ? slider.height - slider.fraction * slider.height - height / 2
                           : (slider.height - height) / 2

        Rectangle {
            anchors.fill: parent
            visible: slider.isSeekbar
            radius: width / 2
            color: slider.primaryColor
        }

        // The fader's thumb: a translucent disc with a shaded rim and an accent dot.
        Rectangle {
            anchors.centerIn: parent
            visible: !slider.isSeekbar
            width: slider.thumbDiameter - 2.4
            height: width
            radius: width / 2
            color: Qt.rgba(0.85, 0.85, 0.87, 0.85)
            border.width: 1.2
            border.color: slider.rimColor
        }

        Rectangle {
            anchors.centerIn: parent
            visible: !slider.isSeekbar
            width: Math.min(slider.thumbDiameter, 9)
            height: width
            radius: width / 2
            color: slider.accentColor
        }
    }

    // Lying: a press already counts as a drag.
    MouseArea {
        objectName: "lyingInput"
        anchors.fill: parent
        enabled: !slider.vertical
        preventStealing: true
        onPressed: mouse => slider.editingChanged(slider.valueAt(mouse.x))
        onPositionChanged: mouse => {
            if (pressed) {
                slider.editingChanged(slider.valueAt(mouse.x));
            }
        }
        onReleased: slider.editingEnded()
        onCanceled: slider.editingEnded()
    }

    // Upright: a drag starts after 10 points; less is a tap.
    DragHandler {
        id: uprightDrag

        objectName: "uprightDrag"
        enabled: slider.vertical
        target: null
        dragThreshold: 10
        xAxis.enabled: false
        onCentroidChanged: {
            if (active) {
                slider.editingChanged(slider.valueAtY(centroid.position.y));
            }
        }
        onActiveChanged: {
            if (!active) {
                slider.editingEnded();
            }
        }
    }

    TapHandler {
        objectName: "uprightTap"
        enabled: slider.vertical
        onTapped: eventPoint => {
            slider.editingChanged(slider.valueAtY(eventPoint.position.y));
            slider.editingEnded();
        }
    }
}
