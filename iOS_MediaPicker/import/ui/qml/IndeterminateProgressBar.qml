import QtQuick

// A bar whose segment sweeps from just outside its left end to just outside
// its right end, over and over, once it has been shown.
Item {
    id: bar

    property color progressBarColor: "#007AFF"
    property color trackColor: Qt.rgba(0, 0, 0, 0.1)
    // The segment's width as a share of the bar's width.
    property real progressBarWidthFraction: 0.33
    // Seconds per sweep.
    property real animationDuration: 1.5
    property bool animate: false
    readonly property real segmentWidth: bar.width * bar.progressBarWidthFraction
    readonly property alias segment: segment
    readonly property alias sweep: sweep

    implicitHeight: 12
    clip: true

    Component.onCompleted: {
        if (bar.visible) {
            bar.animate = true;
        }
    }
    onVisibleChanged: {
        if (bar.visible) {
            bar.animate = true;
        }
    }

    Accessible.role: Accessible.ProgressBar

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: bar.trackColor
    }

    Rectangle {
        id: segment

        x: -bar.segmentWidth
        width: bar.segmentWidth
        height: bar.height
        radius: height / 2
        color: bar.progressBarColor

        NumberAnimation on x {
            id: sweep

            running: bar.animate && bar.visible
            from: -bar.segmentWidth
            to: bar.width
            duration: bar.animationDuration * 1000
            easing.type: Easing.Linear
            loops: Animation.Infinite
        }
    }
}
