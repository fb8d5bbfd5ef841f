import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Ui
import Tarnwick

TestCase {
    id: testCase

    name: "NativeStyleRatingDialog"
    when: windowShown
    width: 800
    height: 600

    Component {
        id: dialogComponent

        NativeStyleRatingDialog {
            parent: testCase
        }
    }

    SignalSpy {
        id: submitSpy

        signalName: "submitFeedback"
    }

    function openDialog() {
        const dialog = createTemporaryObject(dialogComponent, testCase);
        dialog.open();
        tryCompare(dialog, "opened", true);
        submitSpy.clear();
        submitSpy.target = dialog;
        return dialog;
    }

    function star(dialog, number) {
        return findChild(dialog.contentItem, "star" + number);
    }

    function starSources(dialog) {
        const sources = [];
        for (let n = 1; n <= 5; ++n) {
            const source = star(dialog, n).contentItem.source.toString();
            sources.push(source.substring(source.lastIndexOf("/") + 1));
        }
        return sources;
    }

    function shown(dialog, name) {
        return findChild(dialog.contentItem, name).visible;
    }

    function test_opensInRatingModeWithNoStarChosen() {
        const dialog = openDialog();
        compare(findChild(dialog.contentItem, "titleText").text, "Enjoying");
        compare(findChild(dialog.contentItem, "appNameText").text, "Tarnwick?");
        const subtitle = findChild(dialog.contentItem, "subtitle");
        compare(subtitle.children[0].text, "Tap a star to rate it on the");
        compare(subtitle.children[1].text, "review page.");
        verify(shown(dialog, "appIcon"));
        verify(shown(dialog, "subtitle"));
        verify(shown(dialog, "notNowButton"));
        compare(findChild(dialog.contentItem, "notNowButton").text, "Not Now");
        verify(!shown(dialog, "feedbackEditor"));
        verify(!shown(dialog, "submitButton"));
        compare(starSources(dialog), ["star.svg", "star.svg", "star.svg", "star.svg", "star.svg"]);
        for (let n = 1; n <= 5; ++n) {
            compare(star(dialog, n).Accessible.name, "Star " + n);
        }
    }

    function test_aLowStarTurnsItIntoTheFeedbackForm() {
        const dialog = openDialog();
        mouseClick(star(dialog, 3));
        compare(starSources(dialog),
                ["star.fill.svg", "star.fill.svg", "star.fill.svg", "star.svg", "star.svg"]);
        verify(!shown(dialog, "appIcon"));
        verify(!shown(dialog, "subtitle"));
        verify(!shown(dialog, "notNowButton"));
        verify(shown(dialog, "feedbackEditor"));
        compare(findChild(dialog.contentItem, "cancelButton").text, "Cancel");
        compare(findChild(dialog.contentItem, "submitButton").text, "Submit");
        // The rating dialog never disables its Submit, also with no text.
        verify(findChild(dialog.contentItem, "submitButton").enabled);
        const placeholder = findChild(dialog.contentItem, "placeholder");
        compare(placeholder.text, "Write your review...");
        compare(placeholder.opacity, 1);
        mouseClick(star(dialog, 2));
        compare(dialog.model.selectedRating, 1);
        verify(dialog.isFeedback);
    }

    function test_typingHidesThePlaceholderAndTextStaysPlain() {
        const dialog = openDialog();
        mouseClick(star(dialog, 2));
        const area = findChild(dialog.contentItem, "textArea");
        const placeholder = findChild(dialog.contentItem, "placeholder");
        waitForRendering(dialog.contentItem);
        mouseClick(area);
        verify(area.activeFocus);
        keyClick(Qt.Key_A);
        compare(placeholder.opacity, 0);
        compare(dialog.model.feedbackText, "a");
        keyClick(Qt.Key_Backspace);
        compare(placeholder.opacity, 1);
        area.text = "<b>x</b>";
        compare(area.textFormat, TextEdit.PlainText);
        compare(area.getText(0, area.length), "<b>x</b>");
        compare(dialog.model.feedbackText, "<b>x</b>");
    }

    function test_submitClosesAndHandsOverTheStarCount() {
        const dialog = openDialog();
        mouseClick(star(dialog, 3));
        findChild(dialog.contentItem, "textArea").text = "Too quiet";
        mouseClick(findChild(dialog.contentItem, "submitButton"));
        tryCompare(dialog, "visible", false);
        compare(submitSpy.count, 1);
        compare(submitSpy.signalArguments[0][0], 3);
        compare(submitSpy.signalArguments[0][1], "Too quiet");
    }

    function test_notNowClosesWithoutAStar() {
        const dialog = openDialog();
        mouseClick(findChild(dialog.contentItem, "notNowButton"));
        tryCompare(dialog, "visible", false);
        compare(submitSpy.count, 0);
    }

    function test_theBackdropAndEscapeCloseNothing() {
        const dialog = openDialog();
        mouseClick(testCase, 5, 5);
        keyClick(Qt.Key_Escape);
        wait(50);
        verify(dialog.opened);
        mouseClick(star(dialog, 1));
        mouseClick(testCase, 5, 5);
        keyClick(Qt.Key_Escape);
        wait(50);
        verify(dialog.opened);
        compare(submitSpy.count, 0);
    }
}
