import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The Output tab's empty state: a folder and "No media found!", centred.
Item {
    id: noFileView

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 48 + 40
            implicitHeight: 48 + 40
            radius: 16
            color: Qt.rgba(0.45, 0.45, 0.5, 0.12)

            Image {
                anchors.centerIn: parent
                width: 48
                height: 48
                sourceSize: Qt.size(48, 48)
                source: "../icons/folder.svg"
                Accessible.ignored: true
            }
        }

        Label {
            objectName: "noFileText"
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 8
            text: qsTr("No media found!")
            font.pixelSize: 22
            font.weight: Font.DemiBold
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
