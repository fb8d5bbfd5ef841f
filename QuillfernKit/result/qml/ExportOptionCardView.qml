import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts

// One row of the export options sheet: an icon, the title and a chevron.
// The whole card takes the tap, its empty parts included; each tap (or a
// "Press" from an assistive technology) confirms once.
AbstractButton {
    id: card

    // The icon, an SVG.
    property url iconSource
    property string title
    readonly property color primaryColor: Qt.alpha(palette.windowText, 0.8)

    signal confirmed()

    padding: 16
    text: card.title
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: card.title
    Accessible.onPressAction: card.confirmed()
    onClicked: card.confirmed()

    contentItem: RowLayout {
        spacing: 16

        IconImage {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            source: card.iconSource
            sourceSize.width: 20
            sourceSize.height: 20
            fillMode: Image.PreserveAspectFit
            color: card.primaryColor
        }

        Label {
            objectName: "cardTitle"
            text: card.title
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: card.primaryColor
        }

        Item {
            Layout.fillWidth: true
        }

        IconImage {
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            source: "qrc:/QuillfernKit/Result/qml/icons/chevron.forward.svg"
            sourceSize.width: 14
            sourceSize.height: 14
            color: card.palette.placeholderText
        }
    }

    background: Rectangle {
        radius: 10
        color: card.down ? Qt.alpha(card.palette.windowText, 0.12)
                         : Qt.alpha(card.palette.windowText, 0.06)
        border.width: card.visualFocus ? 2 : 0
        border.color: card.palette.highlight
    }
}
