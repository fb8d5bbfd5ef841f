import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Result

// One stem's volume row: the mute button, the fader and the export button,
// in a row or, upright, in a column. It only reads the volume; every action
// goes out through its signals.
GridLayout {
    id: container

    property real volume: 1
    property url iconSource
    property bool vertical: false
    readonly property real iconSize: vertical ? 22 : 18
    readonly property bool silent: volume <= 0
    property color primaryColor: palette.windowText
    property color secondaryColor: palette.placeholderText

    signal editingChanged(real value)
    signal editingEnded()
    signal iconPressed()
    signal exportPressed()

    flow: vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
    rows: vertical ? 3 : 1
    columns: vertical ? 1 : 3
    rowSpacing: 20
    columnSpacing: 20

    // Upright, the export button comes first and the mute button last.
    IconButton {
        id: exportButton

        objectName: "exportButton"
        Layout.row: container.vertical ? 0 : 0
        Layout.column: container.vertical ? 0 : 2
        Layout.alignment: Qt.AlignCenter
        Layout.bottomMargin: container.vertical ? 4 : 0
        source: "qrc:/QuillfernKit/Result/qml/icons/square.and.arrow.up.svg"
        size: 17
        padding: 8
        display: container.vertical ? AbstractButton.TextBesideIcon : AbstractButton.IconOnly
        text: qsTr("Export")
        tint: container.primaryColor
        background: Rectangle {
            color: Qt.rgba(container.secondaryColor.r, container.secondaryColor.g,
                           container.secondaryColor.b, 0.1)
            radius: container.vertical ? 8 : 9
        }
        onClicked: container.exportPressed()
    }

    CustomSlider {
        id: fader

        objectName: "fader"
        Layout.row: container.vertical ? 1 : 0
        Layout.column: container.vertical ? 0 : 1
        Layout.fillWidth: !container.vertical
        Layout.fillHeight: container.vertical
        Layout.alignment: Qt.AlignCenter
        vertical: container.vertical
        trackHeight: 8
        thumbDiameter: 26.5
        from: 0
        to: 1
        value: container.volume
        Accessible.name: qsTr("Volume")
        onEditingChanged: value => container.editingChanged(value)
        onEditingEnded: container.editingEnded()
    }

    // A plain button: the muted look follows the volume alone.
    IconButton {
        id: muteButton

        objectName: "muteButton"
        Layout.row: container.vertical ? 2 : 0
        Layout.column: 0
        Layout.alignment: Qt.AlignCenter
        source: container.iconSource
        size: container.iconSize
        text: qsTr("Mute")
        tint: container.silent ? container.secondaryColor : container.primaryColor
        Accessible.checkable: true
        Accessible.checked: container.silent
        onClicked: container.iconPressed()

        // The slash over a silent stem's icon.
        Rectangle {
            objectName: "muteSlash"
            anchors.centerIn: parent
            visible: container.silent
            width: 2
            height: container.iconSize * 1.5
            rotation: 45
            color: "gray"
        }
    }
}
