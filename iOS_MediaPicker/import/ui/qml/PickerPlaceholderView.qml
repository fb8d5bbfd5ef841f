import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Stands where a picker that is not built yet will be: its title, a note
// and a way back.
Page {
    id: placeholder

    signal closed

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: placeholder.title
            font.bold: true
            Accessible.name: text
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("This import is not available yet.")
            Accessible.name: text
        }

        Button {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Close")
            Accessible.name: text
            onClicked: placeholder.closed()
        }
    }
}
