import QtQuick
import QtQuick.Controls
import QtTest
import iOS_MediaPicker.Import

TestCase {
    id: testCase

    name: "DownloadFromURLView"
    when: windowShown
    visible: true
    width: 500
    height: 700

    // The error line's life, shortened for the test.
    readonly property int clearInterval: 600

    TextEdit {
        id: copier

        visible: false
    }

    Component {
        id: entryComponent

        DownloadFromURLView {
            anchors.fill: parent
            errorClearInterval: testCase.clearInterval
            importer: UrlImportController {
                supportedFileFormats: ["mp3"]
            }
        }
    }

    Component {
        id: defaultEntryComponent

        DownloadFromURLView {
            importer: UrlImportController {}
        }
    }

    Component {
        id: closedSpy

        SignalSpy {
            signalName: "closed"
        }
    }

    // No address on the clipboard for the field to take.
    function init() {
        copier.text = "no address";
        copier.selectAll();
        copier.copy();
    }

    function makeEntry() {
        return createTemporaryObject(entryComponent, testCase);
    }

    function test_texts() {
        const entry = makeEntry();
        compare(entry.downloadButton.text, "Download from URL");
        compare(entry.downloadButton.Accessible.name, "Download from URL");
        compare(entry.closeButton.Accessible.name, "Close");
        verify(entry.downloadButton.enabled);
        const shown = [];
        collectTexts(entry, shown);
        for (const text of ["Import from URL", "Note",
                            "\u2022 Make sure you are connected to the internet.",
                            "\u2022 Make sure the link is direct and publicly accessible.",
                            "\u2022 You can paste public file URLs to import audio or video."]) {
            verify(shown.indexOf(text) >= 0, text);
        }
        verify(!entry.errorLine.visible);
    }

    function collectTexts(item, texts) {
        if (item instanceof Label && item.visible) {
            texts.push(item.text);
            compare(item.Accessible.name, item.text);
        }
        for (let i = 0; i < item.children.length; ++i) {
            collectTexts(item.children[i], texts);
        }
    }

    function test_checksFailInTheErrorLine_data() {
        return [
            { tag: "empty", text: "", error: "Invalid URL format." },
            { tag: "ftp", text: "ftp://example.test/a.mp3", error: "Invalid URL format." },
            { tag: "no extension", text: "https://example.test/a",
              error: "Unsupported file type. Try again with a different URL." },
        ];
    }

    function test_checksFailInTheErrorLine(data) {
        const entry = makeEntry();
        entry.importer.mediaURLString = data.text;
        mouseClick(entry.downloadButton);
        verify(entry.errorLine.visible);
        compare(entry.errorLine.text, data.error);
        compare(entry.errorLine.Accessible.name, data.error);
        compare(entry.errorLine.color, Qt.color("red"));
        compare(entry.field.text, data.text);
        verify(!entry.importer.isDownloading);
    }

    function test_aPassedCheckStartsTheDownload() {
        const entry = makeEntry();
        entry.field.input.forceActiveFocus();
        keySequence("h");
        entry.field.input.insert(entry.field.input.length, "ttps://example.test/a.mp3");
        compare(entry.importer.mediaURLString, "https://example.test/a.mp3");
        mouseClick(entry.downloadButton);
        verify(entry.importer.isDownloading);
        verify(!entry.errorLine.visible);
    }

    function test_errorLineClearsAfterItsIntervalByDefaultFiveSeconds() {
        const entry = createTemporaryObject(defaultEntryComponent, testCase);
        compare(entry.errorClearInterval, 5000);
    }

    // Shown at 0, replaced before it is due: still gone on time; shown again
    // later: another full interval.
    function test_errorLineLeavesOnceDueEvenIfReplaced() {
        const entry = makeEntry();
        const started = Date.now();
        mouseClick(entry.downloadButton);
        compare(entry.errorLine.text, "Invalid URL format.");
        wait(clearInterval * 2 / 3);
        entry.importer.mediaURLString = "https://example.test/a";
        mouseClick(entry.downloadButton);
        compare(entry.errorLine.text, "Unsupported file type. Try again with a different URL.");
        tryCompare(entry.errorLine, "visible", false, clearInterval * 3);
        const gone = Date.now() - started;
        verify(gone >= clearInterval, "gone after " + gone + " ms");
        verify(gone < clearInterval * 5 / 3, "gone after " + gone + " ms, its time was restarted");
        compare(entry.importer.errorMessage, "");

        const again = Date.now();
        mouseClick(entry.downloadButton);
        verify(entry.errorLine.visible);
        tryCompare(entry.errorLine, "visible", false, clearInterval * 3);
        verify(Date.now() - again >= clearInterval);
    }

    // A message written while the entry was away is due from when it shows.
    function test_errorLineComingBackIntoViewIsDueAgain() {
        const entry = makeEntry();
        entry.visible = false;
        entry.importer.errorMessage = "File not found or no longer available.";
        wait(clearInterval * 4 / 3);
        compare(entry.importer.errorMessage, "File not found or no longer available.");
        const shown = Date.now();
        entry.visible = true;
        verify(entry.errorLine.visible);
        tryCompare(entry.errorLine, "visible", false, clearInterval * 3);
        verify(Date.now() - shown >= clearInterval);
    }

    function test_closeButtonCloses() {
        const entry = makeEntry();
        entry.importer.mediaURLString = "https://example.test/a.mp3";
        const spy = createTemporaryObject(closedSpy, testCase, { target: entry.importer });
        mouseClick(entry.closeButton);
        spy.wait();
        compare(spy.count, 1);
        verify(!entry.importer.isDownloading);
    }
}
