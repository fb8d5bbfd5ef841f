import QtQuick
import QtQuick.Controls
import QtTest
import iOS_MediaPicker.Import

// The screen with its real controller and download engine; the machine's
// closed port 1 stands for an unreachable network (the probe points there too).
TestCase {
    id: testCase

    name: "URLFileImporterView"
    when: windowShown
    visible: true
    width: 600
    height: 700

    TextEdit {
        id: copier

        visible: false
    }

    Component {
        id: screenComponent

        URLFileImporterView {
            anchors.fill: parent
            configuration: ({ supportedFileFormats: ["mp3", "mp4"] })
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    // No address on the clipboard for the field to take.
    function init() {
        copier.text = "no address";
        copier.selectAll();
        copier.copy();
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, testCase,
                                     { target: target, signalName: signalName });
    }

    function test_entryFirstWithBothTitles() {
        const screen = createTemporaryObject(screenComponent, testCase);
        compare(screen.title, "Import from URL");
        const navigationTitle = screen.header.contentChildren[0];
        compare(navigationTitle.text, "Import from URL");
        compare(navigationTitle.Accessible.name, "Import from URL");
        verify(navigationTitle.visible);
        verify(screen.entry.visible);
        verify(!screen.progressLoader.active);
        compare(screen.entry.field.text, "");
        verify(!screen.entry.errorLine.visible);
    }

    function test_failedCheckStaysOnTheEntry() {
        const screen = createTemporaryObject(screenComponent, testCase);
        screen.importer.mediaURLString = "https://example.test/clip.wav";
        mouseClick(screen.entry.downloadButton);
        compare(screen.entry.errorLine.text,
                "Unsupported file type. Try again with a different URL.");
        verify(screen.entry.visible);
        verify(!screen.progressLoader.active);
    }

    // No network: the progress screen keeps its offline state; Cancel then
    // closes at once, handing nothing back.
    function test_offlineDownloadThenCancelCloses() {
        const screen = createTemporaryObject(screenComponent, testCase);
        const closed = spyOn(screen, "closed");
        const downloaded = spyOn(screen, "documentDownloaded");
        screen.importer.mediaURLString = "http://127.0.0.1:1/song.mp3";
        mouseClick(screen.entry.downloadButton);
        verify(screen.progressLoader.active);
        verify(!screen.entry.visible);
        const progress = screen.progressLoader.item;
        verify(progress);
        compare(progress.title.text, "Downloading your file...");
        verify(progress.movingBar.visible);
        tryCompare(progress.title, "text", "Download Failed", 15000);
        verify(progress.retryButton.visible);
        verify(progress.offlineLine.visible);

        mouseClick(progress.cancelButton);
        verify(!progress.cancelAlert.visible);
        closed.wait();
        compare(closed.count, 1);
        compare(downloaded.count, 0);
    }
}
