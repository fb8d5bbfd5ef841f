import QtQuick
import QtQuick.Controls
import QtTest
import Tarnwick

TestCase {
    id: testCase

    name: "UniversalTextEditorView"
    when: windowShown
    width: 800
    height: 600

    Component {
        id: cardComponent

        UniversalTextEditorView {
            parent: testCase
            title: "Request Feature"
        }
    }

    SignalSpy {
        id: submitSpy

        signalName: "submit"
    }

    function openCard() {
        const card = createTemporaryObject(cardComponent, testCase);
        card.open();
        tryCompare(card, "opened", true);
        submitSpy.clear();
        submitSpy.target = card;
        return card;
    }

    function child(card, name) {
        return findChild(card.contentItem, name);
    }

    function test_showsEmptyWithTheHintAndSubmitDisabled() {
        const card = openCard();
        compare(child(card, "titleText").text, "Request Feature");
        compare(child(card, "placeholder").text, "Write here...");
        compare(child(card, "placeholder").opacity, 1);
        compare(card.text, "");
        verify(!child(card, "submitButton").enabled);
        verify(Qt.colorEqual(child(card, "submitButton").contentItem.color, "gray"));
        verify(child(card, "cancelButton").enabled);
        verify(Qt.colorEqual(child(card, "cancelButton").contentItem.color, AppColors.appPrimary));
        verify(!child(card, "textArea").activeFocus);
    }

    function test_oneSpaceIsTextAndSubmitHandsItOverUnchanged() {
        const card = openCard();
        const area = child(card, "textArea");
        mouseClick(area);
        keyClick(Qt.Key_Space);
        compare(child(card, "placeholder").opacity, 0);
        verify(child(card, "submitButton").enabled);
        keyClick(Qt.Key_Backspace);
        verify(!child(card, "submitButton").enabled);
        compare(child(card, "placeholder").opacity, 1);
        area.text = " \n<b>x</b> ";
        compare(area.getText(0, area.length), " \n<b>x</b> ");
        mouseClick(child(card, "submitButton"));
        compare(submitSpy.count, 1);
        compare(submitSpy.signalArguments[0][0], " \n<b>x</b> ");
        tryCompare(card, "visible", false);
    }

    function test_cancelDiscardsAndTheNextShowingStartsEmpty() {
        const card = openCard();
        child(card, "textArea").text = "Dark mode";
        mouseClick(child(card, "cancelButton"));
        tryCompare(card, "visible", false);
        compare(submitSpy.count, 0);
        card.open();
        tryCompare(card, "opened", true);
        compare(card.text, "");
    }

    function test_theBackdropAndEscapeCloseNothing() {
        const card = openCard();
        child(card, "textArea").text = "Dark mode";
        mouseClick(testCase, 5, 5);
        keyClick(Qt.Key_Escape);
        wait(50);
        verify(card.opened);
        compare(card.text, "Dark mode");
        compare(submitSpy.count, 0);
    }
}
