import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One row of the settings list: the setting's symbol on its colour, its
// title and a chevron. The whole row takes taps, the space between included.
ItemDelegate {
    id: row

    // The setting: {"item": its case, "title", "icon", "color"}.
    required property var item

    signal handleItemTap(int item)

    // The symbols drawn by us; a vendor's logo stands for "more apps" here.
    readonly property string iconName: row.item.icon === "apple.logo" ? "apps.grid" : row.item.icon

    objectName: "settingsRow_" + row.item.title
    padding: 5
    leftPadding: 5
    rightPadding: 5
    text: row.item.title
    onClicked: row.handleItemTap(row.item.item)

    Accessible.role: Accessible.Button
    Accessible.name: row.item.title
    Accessible.onPressAction: row.clicked()

    contentItem: RowLayout {
        implicitHeight: 24
        spacing: 12

        Rectangle {
            objectName: "symbolPlate"
            Layout.preferredWidth: 26
            Layout.preferredHeight: 26
            radius: 6
            color: row.item.color

            Image {
                anchors.centerIn: parent
                width: 18
                height: 18
                sourceSize: Qt.size(18, 18)
                fillMode: Image.PreserveAspectFit
                source: "icons/" + row.iconName + ".svg"
            }
        }
        Label {
            objectName: "title"
            text: row.item.title
            Layout.fillWidth: true
            elide: Text.ElideRight
        }
        Image {
            sourceSize: Qt.size(14, 14)
            source: "icons/chevron.right.svg"
        }
    }
}
