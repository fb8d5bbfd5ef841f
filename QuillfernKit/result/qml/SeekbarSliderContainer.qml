import QtQuick
import QtQuick.Layouts
import QuillfernKit.Result

// The preview's seek bar: the slider over the elapsed time and, at the
// right, the remaining time, or the total length once tapped.
ColumnLayout {
    id: container

    // Milliseconds.
    property real value: 0
    property real total: 0
    property bool showsTotal: false
    property color secondaryColor: palette.placeholderText

    signal editingChanged(real value)
    signal editingEnded()

    spacing: 12

    CustomSlider {
        id: slider

        objectName: "seekSlider"
        Layout.fillWidth: true
        isSeekbar: true
        trackHeight: 6
        thumbDiameter: 18
        value: container.value
        from: 0
        to: container.total
        Accessible.name: qsTr("Seek")
        onEditingChanged: value => container.editingChanged(value)
        onEditingEnded: container.editingEnded()
    }

    RowLayout {
        Layout.fillWidth: true

        Text {
            objectName: "elapsedLabel"
            text: ViewUtilities.elapsedText(container.value)
            font.pixelSize: 12
            color: container.secondaryColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Item {
            Layout.fillWidth: true
        }

        Text {
            objectName: "rightTimeLabel"
            text: container.showsTotal ? ViewUtilities.elapsedText(container.total)
                                       : ViewUtilities.remainingText(container.value, container.total)
            font.pixelSize: 12
            color: container.secondaryColor
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: container.showsTotal = !container.showsTotal

            TapHandler {
                onTapped: container.showsTotal = !container.showsTotal
            }
        }
    }
}
