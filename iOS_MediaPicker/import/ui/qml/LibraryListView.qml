import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The photo library list both browsers show: one row per file, newest
// first, marked while selected; a tap goes to tapped(row). With no files,
// the empty-library text.
ListView {
    id: list

    property bool selectable: false
    property color accentColor: "#007AFF"

    signal tapped(int row)

    clip: true
    Accessible.name: qsTr("Media files")

    delegate: ItemDelegate {
        id: row

        required property int index
        required property string fileName
        required property bool selected

        width: ListView.view.width
        text: row.fileName
        highlighted: row.selected
        Accessible.name: row.fileName
        Accessible.role: list.selectable ? Accessible.CheckBox : Accessible.Button
        Accessible.checkable: list.selectable
        Accessible.checked: row.selected
        onClicked: list.tapped(row.index)
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 40
        visible: list.count === 0 && !list.model.loading
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: qsTr("No Asset Found!")
            font.bold: true
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            Accessible.name: text
        }

        Label {
            Layout.fillWidth: true
            text: qsTr("You currently have no assets. Add some photos to your library to start picking them.")
            wrapMode: Text.WordWrap
            color: "gray"
            horizontalAlignment: Text.AlignHCenter
            Accessible.name: text
        }
    }
}
