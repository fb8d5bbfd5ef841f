import QtQuick
import QtQuick.Controls
import QuillfernKit.Feedback

// The package's multi-line text input. Its hint shows while it is empty and
// not being edited, drawn over the field and never part of the text. While
// the user edits, a "Done" button below the field (or Escape) ends editing;
// Escape is taken here and closes nothing around the field. Bind `text` to
// the embedding view's text and write edits back from edited().
Item {
    id: editor

    property string text
    property string placeholder
    property color placeholderColor: "lightgray"
    readonly property bool editing: controller.editing
    // The package's accent, for the Done button.
    property color accentColor: "#ff2d55"

    // The user changed the text to this.
    signal edited(string text)

    implicitWidth: 280
    implicitHeight: 80
    Accessible.name: placeholder

    HintTextController {
        id: controller
        text: editor.text
        placeholder: editor.placeholder
        onEdited: (text) => editor.edited(text)
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: doneButton.visible ? doneButton.height + 4 : 0

        TextArea {
            id: area
            objectName: "textArea"
            text: controller.text
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.pixelSize: 14
            padding: 12
            Accessible.name: editor.placeholder
            background: Rectangle {
                color: "transparent"
                radius: 12
                border.width: 1
                border.color: Qt.rgba(0.5, 0.5, 0.5, 0.1)
            }

            onActiveFocusChanged: activeFocus ? controller.beginEditing() : controller.endEditing()
            onTextChanged: {
                if (text !== controller.text) {
                    controller.edit(text)
                }
            }
            Keys.onEscapePressed: (event) => {
                event.accepted = true
                editor.endEditing()
            }
        }
    }

    Text {
        objectName: "hint"
        text: editor.placeholder
        textFormat: Text.PlainText
        visible: controller.hintVisible
        color: editor.placeholderColor
        font.pixelSize: 14
        elide: Text.ElideRight
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
    }

    Button {
        id: doneButton
        objectName: "doneButton"
        text: qsTr("Done")
        visible: controller.editing
        focusPolicy: Qt.NoFocus
        flat: true
        palette.buttonText: editor.accentColor
        anchors { right: parent.right; bottom: parent.bottom }
        onClicked: editor.endEditing()
    }

    function endEditing() {
        area.focus = false
        controller.endEditing()
    }
}
