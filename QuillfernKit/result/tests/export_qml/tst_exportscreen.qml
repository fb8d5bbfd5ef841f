import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Result
import ExportTest

TestCase {
    id: testCase

    name: "ExportScreenView"
    when: windowShown
    visible: true
    width: 480
    height: 720

    StackView {
        id: stack

        anchors.fill: parent
        initialItem: Page {
            objectName: "resultPage"
        }
    }

    Component {
        id: exporterComponent

        FakeExporter {}
    }

    Component {
        id: screenComponent

        ExportScreenView {}
    }

    Component {
        id: otherPage

        Page {
            objectName: "otherPage"
        }
    }

    function cleanup() {
        stack.pop(null, StackView.Immediate);
    }

    function child(item, name) {
        const found = findChild(item, name);
        verify(found, name);
        return found;
    }

    // A single click, never taken with the one before as a double click.
    function click(item) {
        mouseClick(item, item.width / 2, item.height / 2, Qt.LeftButton, Qt.NoModifier,
                   Qt.styleHints.mouseDoubleClickInterval + 1);
    }

    function fileUrls(count) {
        let files = [];
        for (let i = 0; i < count; ++i) {
            files.push("file:///tmp/OUTPUT/song " + i + ".mp3");
        }
        return files;
    }

    // The screen over a new fake exporter, on top of the stack, shown.
    function pushScreen(exportFileType) {
        const exporter = createTemporaryObject(exporterComponent, testCase);
        const exportValue = exportFileType === undefined ? exporter.audioExport(songUrl)
                                                         : exportFileType;
        const screen = stack.push(screenComponent,
                                  { viewModel: exporter, exportFileType: exportValue },
                                  StackView.Immediate);
        tryCompare(screen.StackView, "status", StackView.Active);
        return screen;
    }

    function finish(exporter, state) {
        if (state === "done") {
            exporter.progressViewModel.onProcessDone("Successfully completed",
                                                     "File saved successfully");
        } else if (state === "failed") {
            exporter.progressViewModel.isProcessFailed = true;
        }
    }

    function test_layoutFollowsTheExport_data() {
        let rows = [];
        for (const state of ["running", "done", "failed"]) {
            for (let files = 0; files <= 3; ++files) {
                rows.push({ tag: state + ", " + files + " files", state: state, files: files });
            }
        }
        return rows;
    }

    function test_layoutFollowsTheExport(data) {
        const screen = pushScreen();
        const exporter = screen.viewModel;
        exporter.setExportedFiles(fileUrls(data.files));
        finish(exporter, data.state);
        const running = data.state === "running";
        const done = data.state === "done";
        compare(screen.title, "Save");
        compare(child(screen, "backButton").visible, !running);
        compare(child(screen, "cancelButton").visible, running);
        compare(child(screen, "backToHomeButton").visible, !running);
        compare(child(screen, "shareButton").visible, done);
        compare(child(screen, "playButton").visible, done && data.files === 1);
        compare(child(screen, "playVocalsButton").visible, done && data.files === 2);
        compare(child(screen, "playInstrumentsButton").visible, done && data.files === 2);
        compare(child(screen, "progressCard").viewModel, exporter.progressViewModel);
        compare(child(screen, "outcomeIcon").visible, !running);
    }

    function test_everyControlIsNamed() {
        const screen = pushScreen();
        const exporter = screen.viewModel;
        compare(child(screen, "cancelButton").Accessible.name, "Cancel");
        exporter.setExportedFiles(fileUrls(2));
        finish(exporter, "done");
        compare(child(screen, "backButton").Accessible.name, "Back");
        compare(child(screen, "backToHomeButton").Accessible.name, "Back to Home");
        compare(child(screen, "shareButton").Accessible.name, "Share");
        compare(child(screen, "playVocalsButton").Accessible.name, "Vocals");
        compare(child(screen, "playInstrumentsButton").Accessible.name, "Instruments");
        exporter.setExportedFiles(fileUrls(1));
        compare(child(screen, "playButton").Accessible.name, "Play");
    }

    // Started once, when first shown, with the request as it was given;
    // showing the page again starts nothing.
    function test_startsTheExportOnce() {
        const exporter = createTemporaryObject(exporterComponent, testCase);
        const request = exporter.multipleAudiosExport("file:///tmp/vocals.mp3",
                                                      "file:///tmp/music.mp3");
        const screen = stack.push(screenComponent, { viewModel: exporter, exportFileType: request },
                                  StackView.Immediate);
        tryCompare(screen.StackView, "status", StackView.Active);
        compare(exporter.started, ["multipleAudios:file:///tmp/vocals.mp3"]);
        stack.push(otherPage, {}, StackView.Immediate);
        stack.pop(StackView.Immediate);
        tryCompare(screen.StackView, "status", StackView.Active);
        compare(exporter.started, ["multipleAudios:file:///tmp/vocals.mp3"]);
        compare(exporter.resetCalls, 0);
    }

    // Leaving by Back or by "Back to Home" resets the progress sheet, once.
    function test_leavingResetsTheSheet_data() {
        return [
            { tag: "back", button: "backButton", signal: "backRequested" },
            { tag: "back to home", button: "backToHomeButton", signal: "backToHomeRequested" }
        ];
    }

    function test_leavingResetsTheSheet(data) {
        const screen = pushScreen();
        const exporter = screen.viewModel;
        exporter.setExportedFiles(fileUrls(1));
        finish(exporter, "done");
        let asked = 0;
        screen[data.signal].connect(() => {
            asked += 1;
            stack.pop();
        });
        click(child(screen, data.button));
        compare(asked, 1);
        tryCompare(exporter, "resetCalls", 1);
        compare(exporter.sheetsAtReset, ["1/0/Successfully completed"]);
        compare(exporter.progressViewModel.isProcessDone, false);
        compare(exporter.progressViewModel.title, " ");
        compare(stack.currentItem.objectName, "resultPage");
        compare(exporter.started.length, 1);
    }

    function test_cancelAsksAndContinueCancelsOnce() {
        const screen = pushScreen();
        const exporter = screen.viewModel;
        const alert = screen.cancelAlert;
        const sheet = exporter.progressViewModel;

        click(child(screen, "cancelButton"));
        tryCompare(alert, "opened", true);
        compare(alert.title, "Are you sure?");
        compare(alert.message, "Do you want to cancel the process?");
        verify(sheet.showCancelAlert);
        const keepGoing = child(alert.footer, "keepExportingButton");
        compare(keepGoing.Accessible.name, "Cancel");
        click(keepGoing);
        tryCompare(alert, "visible", false);
        compare(sheet.showCancelAlert, false);
        compare(exporter.cancelCalls, 0);
        verify(child(screen, "cancelButton").visible);

        click(child(screen, "cancelButton"));
        tryCompare(alert, "opened", true);
        const stop = child(alert.footer, "stopExportButton");
        compare(stop.Accessible.name, "Continue");
        click(stop);
        tryCompare(alert, "visible", false);
        compare(exporter.cancelCalls, 1);
        compare(sheet.showCancelAlert, false);
        compare(exporter.started.length, 1);
    }

    // Each play button opens the player on its own file; closing drops the
    // player, and the next opening makes a new one.
    function test_playOpensThePlayerOnTheChosenFile_data() {
        return [
            { tag: "one file", files: 1, button: "playButton", index: 0 },
            { tag: "vocals of two", files: 2, button: "playVocalsButton", index: 0 },
            { tag: "instruments of two", files: 2, button: "playInstrumentsButton", index: 1 }
        ];
    }

    function test_playOpensThePlayerOnTheChosenFile(data) {
        const screen = pushScreen();
        const exporter = screen.viewModel;
        let files = fileUrls(data.files);
        files[data.index] = songUrl;
        exporter.setExportedFiles(files);
        finish(exporter, "done");
        const player = screen.playerPopup;
        click(child(screen, data.button));
        tryCompare(player, "opened", true);
        compare(player.fileURL, songUrl);
        verify(player.player !== null);
        const first = player.player;
        compare(first.source, songUrl);
        tryCompare(player, "isPlaying", true);
        click(child(player.contentItem, "closePlayerButton"));
        tryCompare(player, "visible", false);
        compare(player.player, null);
        click(child(screen, data.button));
        tryCompare(player, "opened", true);
        verify(player.player !== null);
        compare(player.player.position, 0);
        player.close();
        tryCompare(player, "visible", false);
    }

    // The share menu gets every saved file in saving order, whatever their
    // number; a failed export offers no share.
    function test_shareOffersEverySavedFile_data() {
        return [
            { tag: "none", files: 0 },
            { tag: "one", files: 1 },
            { tag: "two", files: 2 },
            { tag: "three", files: 3 }
        ];
    }

    function test_shareOffersEverySavedFile(data) {
        const screen = pushScreen();
        const exporter = screen.viewModel;
        const files = fileUrls(data.files);
        exporter.setExportedFiles(files);
        finish(exporter, "done");
        click(child(screen, "shareButton"));
        const menu = screen.shareSheet;
        tryCompare(menu, "opened", true);
        compare(Array.from(menu.files).map(String), files);
        menu.close();
        tryCompare(menu, "visible", false);
    }

    // A page given no export starts nothing.
    function test_noExportStartsNothing() {
        const screen = pushScreen(null);
        compare(screen.viewModel.started, []);
        verify(child(screen, "cancelButton").visible);
    }
}
