import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui

// Stands in for a result screen: its name, the picked file's name and the
// way back. "Back" only asks to leave; the home screen pops the page.
Page {
    id: page

    // The picked file's path; empty without a record.
    property string filePath
    readonly property string fileName: filePath.length > 0 ? filePath.split("/").pop() : ""

    signal backRequested()

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            IconButton {
                objectName: "backButton"
                source: "qrc:/QuillfernKit/Ui/qml/icons/back.svg"
                text: qsTr("Back")
                onClicked: page.backRequested()
            }

            Label {
                Layout.fillWidth: true
                text: page.title
                font.bold: true
                elide: Text.ElideRight
                Accessible.name: text
            }
        }
    }

    Label {
        objectName: "fileNameLabel"
        anchors.centerIn: parent
        text: page.fileName
        visible: text.length > 0
        Accessible.name: text
    }
}
