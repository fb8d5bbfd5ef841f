import QtQuick
import QtQuick.Controls

// A multi-line text field with its hint drawn over it while it holds no
// character at all; the hint is never part of the text. What is typed is
// shown as plain text.
Item {
    id: editor

    property alias text: area.text
    property string placeholder

    implicitHeight: 110

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Qt.rgba(editor.palette.base.r, editor.palette.base.g, editor.palette.base.b, 0.4)
    }
    ScrollView {
        anchors.fill: parent

        TextArea {
            id: area

            objectName: "textArea"
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.pixelSize: 13
            background: null
            Accessible.name: editor.placeholder
        }
    }
    Label {
        objectName: "placeholder"
        text: editor.placeholder
        color: "gray"
        font.pixelSize: 13
        topPadding: 8 + area.topPadding / 2
        leftPadding: 4 + area.leftPadding / 2
        opacity: area.length === 0 ? 1 : 0
        Accessible.ignored: true
    }
}
