import QtQuick
import QtQuick.Controls
import QtTest
import iOS_MediaPicker.Import

TestCase {
    id: testCase

    name: "CustomTextFieldView"
    when: windowShown
    visible: true
    width: 500
    height: 300

    // Puts a text on the clipboard the way a user's copy does.
    TextEdit {
        id: copier

        visible: false
    }

    Component {
        id: fieldComponent

        CustomTextFieldView {
            width: 400
        }
    }

    function copyToClipboard(text) {
        copier.text = text;
        copier.selectAll();
        copier.copy();
    }

    function test_clearButtonShowsOnlyWhileThereIsText() {
        copyToClipboard("not an address");
        const field = createTemporaryObject(fieldComponent, testCase);
        compare(field.text, "");
        verify(!field.clearButton.visible);
        compare(field.input.placeholderText, "Enter file URL");
        compare(field.input.Accessible.name, "Enter file URL");
        field.input.forceActiveFocus();
        keyClick(Qt.Key_A);
        compare(field.text, "a");
        verify(field.clearButton.visible);
        compare(field.clearButton.Accessible.name, "Clear");
        mouseClick(field.clearButton);
        compare(field.text, "");
        verify(!field.clearButton.visible);
    }

    function test_clipboardFillsOnlyAnEmptyFieldAndOnlyWithAnAddress_data() {
        return [
            { tag: "address into an empty field", clipboard: "https://example.test/a.mp3",
              given: "", expected: "https://example.test/a.mp3" },
            { tag: "never over the caller's text", clipboard: "https://example.test/a.mp3",
              given: "https://kept.test/b.mp4", expected: "https://kept.test/b.mp4" },
            { tag: "not a secret", clipboard: "hunter2 secret", given: "", expected: "" },
            { tag: "not another scheme", clipboard: "ftp://example.test/a.mp3", given: "",
              expected: "" },
            { tag: "not an address with a space", clipboard: "https://example.test/a b.mp3",
              given: "", expected: "" },
            { tag: "not white space", clipboard: "   ", given: "", expected: "" },
        ];
    }

    function test_clipboardFillsOnlyAnEmptyFieldAndOnlyWithAnAddress(data) {
        copyToClipboard(data.clipboard);
        const field = createTemporaryObject(fieldComponent, testCase, { text: data.given });
        compare(field.text, data.expected);
    }

    // Each showing looks again, but an address the user edited stays.
    function test_eachShowingTakesAnAddressOnlyIfStillEmpty() {
        copyToClipboard("no address");
        const field = createTemporaryObject(fieldComponent, testCase);
        compare(field.text, "");
        copyToClipboard("https://example.test/first.mp3");
        field.visible = false;
        field.visible = true;
        compare(field.text, "https://example.test/first.mp3");
        field.input.forceActiveFocus();
        keyClick(Qt.Key_X);
        copyToClipboard("https://example.test/second.mp3");
        field.visible = false;
        field.visible = true;
        compare(field.text, "https://example.test/first.mp3x");
    }
}
