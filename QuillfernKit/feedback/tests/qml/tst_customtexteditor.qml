import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Feedback

Item {
    id: root
    width: 400
    height: 300

    property string boundText: ""

    CustomTextEditor {
        id: editor
        width: 300
        height: 120
        text: root.boundText
        placeholder: "Write something"
        placeholderColor: "lightgray"
        onEdited: (text) => root.boundText = text
    }

    TestCase {
        name: "CustomTextEditor"
        when: windowShown

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function child(name) {
            function find(item) {
                if (item.objectName === name)
                    return item
                for (let i = 0; i < item.children.length; ++i) {
                    const found = find(item.children[i])
                    if (found)
                        return found
                }
                return null
            }
            return find(editor)
        }

        function init() {
            editor.endEditing()
            root.boundText = ""
        }

        function test_anEmptyEditorShowsItsHintApartFromTheText() {
            const hint = child("hint")
            verify(hint.visible)
            compare(hint.text, "Write something")
            compare(hint.color, Qt.color("lightgray"))
            compare(child("textArea").text, "")
            verify(!child("doneButton").visible)
        }

        function test_spacesAreTextAndAnOutsideClearBringsTheHintBack() {
            mouseClick(child("textArea"))
            tryCompare(editor, "editing", true)
            typeText("  ")
            keyClick(Qt.Key_Escape)
            compare(root.boundText, "  ")
            verify(!child("hint").visible)
            root.boundText = ""
            verify(child("hint").visible)
            compare(child("textArea").text, "")
        }

        function test_textSetFromOutsideIsShown() {
            root.boundText = "Hiss"
            compare(child("textArea").text, "Hiss")
            verify(!child("hint").visible)
        }
    }
}
