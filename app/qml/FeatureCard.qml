import QtQuick
import QtQuick.Controls

// One of the home screen's two large feature buttons: an icon and a title
// in white, together in the middle, over a top-to-bottom gradient.
AbstractButton {
    id: card

    // The symbol's name; its SVG is in icons/.
    property string symbol
    property color topColor
    property color bottomColor

    padding: 20
    topPadding: 40
    bottomPadding: 40
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: card.clicked()

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 10

            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: "icons/" + card.symbol + ".svg"
                sourceSize: Qt.size(24, 24)
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: card.text
                color: "white"
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }
        }
    }

    background: Rectangle {
        radius: 24
        border.color: Qt.rgba(0.47, 0.47, 0.5, 0.36)
        border.width: 1
        gradient: Gradient {
            GradientStop { position: 0; color: card.topColor }
            GradientStop { position: 1; color: card.bottomColor }
        }
    }
}
