import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The library list the browsers show: one row per file, newest first, with
// its thumbnail and duration once known, marked while selected; a tap goes
// to tapped(row). With no files, the empty-library text.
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
        required property url thumbnail
        required property string duration

        width: ListView.view.width
        text: row.fileName
        highlighted: row.selected
        Accessible.name: row.fileName
        Accessible.role: list.selectable ? Accessible.CheckBox : Accessible.Button
        Accessible.checkable: list.selectable
        Accessible.checked: row.selected
        onClicked: list.tapped(row.index)

        contentItem: RowLayout {
            spacing: 12

            Rectangle {
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                color: "#E5E5EA"
                radius: 6
                clip: true

                Image {
                    id: thumbnailImage

                    objectName: "thumbnail"
                    anchors.fill: parent
                    source: row.thumbnail
                    sourceSize: Qt.size(96, 96)
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
            }

            Label {
                Layout.fillWidth: true
                text: row.fileName
                elide: Text.ElideMiddle
                Accessible.ignored: true
            }

            Label {
                objectName: "duration"
                text: row.duration
                color: "gray"
                visible: text.length > 0
                Accessible.name: text
            }
        }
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
