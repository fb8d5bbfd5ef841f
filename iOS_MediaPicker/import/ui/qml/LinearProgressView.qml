import QtQuick

// A bar that fills from its left end with a fraction: below 0 nothing, above
// 1 the whole bar.
Item {
    id: bar

    property real value: 0
    property color progressBarColor: "#007AFF"
    property color trackColor: Qt.rgba(0, 0, 0, 0.1)
    // value clamped to [0, 1]; a value that is not a number fills nothing.
    readonly property real fraction: bar.value > 0 ? Math.min(bar.value, 1) : 0
    readonly property alias fill: fill

    implicitHeight: 12
    clip: true

    Accessible.role: Accessible.ProgressBar

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: bar.trackColor
    }

    Rectangle {
        id: fill

        width: bar.fraction * bar.width
        height: bar.height
        radius: height / 2
        color: bar.progressBarColor

        Behavior on width {
            NumberAnimation {
                duration: 250
                easing.type: Easing.OutQuad
            }
        }
    }
}
