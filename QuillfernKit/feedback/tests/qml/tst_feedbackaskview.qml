import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Ui
import QuillfernKit.Feedback
import FeedbackTest

Item {
    id: root
    width: 480
    height: 800

    Component {
        id: modelComponent
        RecordingFeedbackViewModel {}
    }

    Component {
        id: sheetComponent
        FeedbackAskView {}
    }

    SignalSpy {
        id: dismissedSpy
        signalName: "dismissed"
    }

    TestCase {
        name: "FeedbackAskView"
        when: windowShown

        property var model
        property var sheet

        function init() {
            model = createTemporaryObject(modelComponent, root)
            sheet = createTemporaryObject(sheetComponent, root, { viewModel: model, processID: 77 })
            dismissedSpy.target = sheet
            dismissedSpy.clear()
            sheet.open()
            tryCompare(sheet, "opened", true)
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function findAll(item, test, found) {
            found = found || []
            if (test(item))
                found.push(item)
            const children = item.children || []
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], test, found)
            return found
        }

        function textItem(text) {
            const items = findAll(sheet.contentItem, function(item) {
                return item.text === text && item.visible && item.hasOwnProperty("textFormat")
            })
            verify(items.length > 0, "no text \"" + text + "\"")
            return items[0]
        }

        function stars() {
            return findAll(sheet.contentItem, function(item) {
                return item.hasOwnProperty("filled") && item.hasOwnProperty("value")
            })
        }

        function named(objectName) {
            const items = findAll(sheet.contentItem, function(item) {
                return item.objectName === objectName
            })
            verify(items.length === 1, "no single " + objectName)
            return items[0]
        }

        function test_showsItsTextsOverTheWholeWindow() {
            compare(sheet.width, root.width)
            compare(sheet.height, root.height)
            compare(sheet.closePolicy, Popup.NoAutoClose)
            for (const text of ["Help us to improve our product",
                                "How was your experience with the app today?",
                                "What problem did you face?", "Feedback", "Cancel", "Submit"])
                textItem(text)
            const hint = named("hint")
            compare(hint.text, "Tell us about your experience.")
            verify(hint.visible)
            compare(model.feedbackText, "")
        }

        function test_takesPartInThePopupRegistry() {
            compare(PopupRegistry.presentedCount, 1)
        }

        function test_fiveStarsNamedForTheirValues() {
            const row = stars()
            compare(row.length, 5)
            for (let i = 0; i < 5; ++i) {
                compare(row[i].Accessible.name, "Star " + (i + 1))
                verify(!row[i].filled)
            }
            mouseClick(row[3])
            compare(model.rating, 4)
            for (let i = 0; i < 5; ++i)
                compare(row[i].filled, i < 4)
            // The chosen star again changes nothing.
            mouseClick(row[3])
            compare(model.rating, 4)
        }

        function test_optionNamesAreShownAsWritten() {
            const option = named("option1")
            compare(option.text, "<b>x</b>")
            compare(option.contentItem.textFormat, Text.PlainText)
            const metrics = Qt.createQmlObject(
                'import QtQuick; TextMetrics { font.pixelSize: 14; text: "<b>x</b>" }', root)
            fuzzyCompare(option.contentItem.contentWidth, metrics.advanceWidth, 1)
            metrics.destroy()
        }

        function test_anOptionTappedTwiceEndsUnticked() {
            const option = named("option2")
            mouseClick(option)
            verify(option.checked)
            compare(model.problemOptions.count, 3)
            mouseClick(option)
            verify(!option.checked)
            mouseClick(option)
            mouseClick(named("submitButton"))
            compare(model.submissions[0].choices, [3])
        }

        function test_cancelAndSubmitBothSendAndClose_data() {
            return [{ tag: "Cancel", button: "cancelButton" },
                    { tag: "Submit", button: "submitButton" }]
        }

        function test_cancelAndSubmitBothSendAndClose(data) {
            mouseClick(stars()[1])
            mouseClick(named("option0"))
            mouseClick(named(data.button))
            tryCompare(sheet, "visible", false)
            compare(dismissedSpy.count, 1)
            compare(model.submissions.length, 1)
            const sent = model.submissions[0]
            compare(sent.processID, 77)
            compare(sent.rating, 2)
            compare(sent.choices, [1])
            compare(sent.text, "")
            // The sheet resets nothing.
            compare(model.rating, 2)
        }

        function test_cancelBeforeAnyTouchSendsTheEmptyFeedback() {
            mouseClick(named("cancelButton"))
            tryCompare(sheet, "visible", false)
            compare(model.submissions.length, 1)
            compare(model.submissions[0].rating, 0)
            compare(model.submissions[0].choices, [])
            compare(model.submissions[0].text, "")
        }

        function test_withoutAJobIdTheSheetStillCloses_data() {
            return [{ tag: "undefined", id: undefined }, { tag: "minus one", id: -1 }]
        }

        function test_withoutAJobIdTheSheetStillCloses(data) {
            sheet.processID = data.id
            mouseClick(named("submitButton"))
            tryCompare(sheet, "visible", false)
            compare(model.submissions.length, 1)
            compare(model.submissions[0].processID, null)
        }

        function test_backdropClicksAndEscapeCloseNothing() {
            mouseClick(sheet.background, 5, 5)
            mouseClick(sheet.background, root.width - 5, root.height - 5)
            keyClick(Qt.Key_Escape)
            wait(50)
            verify(sheet.opened)
            compare(dismissedSpy.count, 0)
            compare(model.submissions.length, 0)
        }

        function test_typedTextIsKeptLiterallyAndEscapeOnlyEndsEditing() {
            const editor = named("feedbackEditor")
            const area = named("textArea")
            mouseClick(area)
            tryCompare(editor, "editing", true)
            verify(!named("hint").visible)
            verify(named("doneButton").visible)
            typeText("<b>x</b>")
            compare(model.feedbackText, "<b>x</b>")
            compare(area.textFormat, TextEdit.PlainText)
            compare(area.getText(0, area.length), "<b>x</b>")
            keyClick(Qt.Key_Escape)
            compare(editor.editing, false)
            verify(sheet.opened)
            mouseClick(named("submitButton"))
            tryCompare(sheet, "visible", false)
            compare(model.submissions[0].text, "<b>x</b>")
        }

        function test_doneEndsEditingAndTheHintReturnsWhenEmpty() {
            const editor = named("feedbackEditor")
            mouseClick(named("textArea"))
            tryCompare(editor, "editing", true)
            typeText("a")
            keyClick(Qt.Key_Backspace)
            compare(model.feedbackText, "")
            verify(!named("hint").visible)
            mouseClick(named("doneButton"))
            compare(editor.editing, false)
            verify(named("hint").visible)
            verify(sheet.opened)
        }

        function test_textEqualToTheHintIsKept() {
            const editor = named("feedbackEditor")
            mouseClick(named("textArea"))
            tryCompare(editor, "editing", true)
            typeText("Tell us about your experience.")
            mouseClick(named("doneButton"))
            compare(model.feedbackText, "Tell us about your experience.")
            verify(!named("hint").visible)
        }
    }
}
