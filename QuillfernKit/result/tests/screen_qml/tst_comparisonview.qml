import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Result
import ScreenTest

TestCase {
    id: testCase

    name: "QuillfernComparisonView"
    when: windowShown
    visible: true
    width: 480
    height: 720

    StackView {
        id: stack

        anchors.fill: parent
    }

    Component {
        id: pageComponent

        QuillfernComparisonView {}
    }

    Component {
        id: otherPage

        Page {
            objectName: "otherPage"
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    // Stands in for the manager's job calls and records them with the
    // progress sheet as each call found it.
    Component {
        id: jobsComponent

        QtObject {
            property var sheet: null
            property var started: []
            property var retries: []
            property int cancels: 0

            function initializeProcess(path) {
                started = started.concat([path]);
            }

            function retrySeparation() {
                retries = retries.concat([{ title: sheet.title, subtitle: sheet.subtitle,
                                            progress: sheet.currentProgress,
                                            failed: sheet.isProcessFailed }]);
            }

            function cancelSeparation() {
                cancels += 1;
            }
        }
    }

    // Stands in for the manager's export entry and records its calls.
    Component {
        id: exporterComponent

        QtObject {
            property var calls: []

            function exportTracks(option, mediaType, mixer) {
                calls = calls.concat([[option, mediaType, mixer]]);
            }
        }
    }

    function cleanup() {
        stack.clear(StackView.Immediate);
        Fixture.discardFactories();
    }

    // A page with its job calls faked, pushed onto the stack.
    function pushPage() {
        const factory = Fixture.newFactory();
        const jobs = createTemporaryObject(jobsComponent, testCase,
                                           { sheet: factory.manager.progressViewModel });
        const page = createTemporaryObject(pageComponent, testCase,
                                           { factory: factory, jobs: jobs });
        stack.push(page, {}, StackView.Immediate);
        tryCompare(page.StackView, "status", StackView.Active);
        return page;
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

    function fail(page) {
        Fixture.failJob(page.manager);
        tryCompare(page.manager.progressViewModel, "isProcessFailed", true);
    }

    function test_firstShowingStartsTheJobOnce() {
        const page = pushPage();
        compare(page.jobs.started, [Fixture.songPath]);
        stack.push(otherPage, {}, StackView.Immediate);
        stack.pop(StackView.Immediate);
        tryCompare(page.StackView, "status", StackView.Active);
        stack.push(otherPage, {}, StackView.Immediate);
        stack.pop(StackView.Immediate);
        compare(page.jobs.started, [Fixture.songPath]);
    }

    function test_toolbarFollowsTheJob() {
        const page = pushPage();
        const back = child(page, "backButton");
        const profile = child(page, "profileButton");
        const exportButton = child(page, "exportButton");
        compare(back.text, "Back");
        compare(profile.Accessible.name, "Profile");
        compare(exportButton.Accessible.name, "Export");
        // Starting: back and profile.
        verify(back.visible);
        verify(profile.visible);
        verify(!exportButton.visible);
        // Running: profile only.
        Fixture.setProcessOngoing(page.manager, true);
        verify(!back.visible);
        verify(profile.visible);
        verify(!exportButton.visible);
        // Stopped: back again, with the failure and Retry.
        fail(page);
        verify(back.visible);
        verify(!exportButton.visible);
        compare(child(page, "actionButton").text, "Retry");
        compare(child(page, "titleLabel").text, "Operation Canceled by User!");
    }

    function test_profileAndBackAsk() {
        const page = pushPage();
        const profileCalls = Fixture.showProfileCalls;
        click(child(page, "profileButton"));
        compare(Fixture.showProfileCalls, profileCalls + 1);
        let dismissals = 0;
        page.dismissRequested.connect(() => dismissals += 1);
        click(child(page, "backButton"));
        compare(dismissals, 1);
    }

    function test_cancelAsksAndContinueCancelsOnce() {
        const page = pushPage();
        Fixture.setProcessOngoing(page.manager, true);
        const action = child(page, "actionButton");
        compare(action.text, "Cancel");
        const alert = child(page, "progressScreen").cancelAlert;

        click(action);
        tryCompare(alert, "opened", true);
        click(child(alert.footer, "alertCancelButton"));
        tryCompare(alert, "visible", false);
        compare(page.jobs.cancels, 0);
        verify(page.manager.isProcessOngoing);

        click(action);
        tryCompare(alert, "opened", true);
        click(child(alert.footer, "alertContinueButton"));
        tryCompare(alert, "visible", false);
        compare(page.jobs.cancels, 1);
        compare(page.manager.progressViewModel.showCancelAlert, false);
    }

    function test_retryResetsTheSheetFirst() {
        const page = pushPage();
        page.manager.progressViewModel.currentProgress = 0.7;
        fail(page);
        click(child(page, "actionButton"));
        compare(page.jobs.retries.length, 1);
        const seen = page.jobs.retries[0];
        compare(seen.title, " ");
        compare(seen.subtitle, " ");
        compare(seen.progress, 0);
        compare(seen.failed, false);
        compare(page.jobs.started.length, 1);
    }

    function test_loadingOverlaySwallowsClicks() {
        const page = pushPage();
        Fixture.setProcessOngoing(page.manager, true);
        const overlay = child(page, "loadingView");
        verify(!overlay.visible);
        page.manager.showLoading = true;
        page.manager.loadingTitle = "Preparing";
        verify(overlay.visible);
        compare(child(overlay, "loadingTitle").text, "Preparing");
        const profileCalls = Fixture.showProfileCalls;
        click(child(page, "actionButton"));
        click(child(page, "profileButton"));
        compare(page.manager.progressViewModel.showCancelAlert, false);
        compare(Fixture.showProfileCalls, profileCalls);
        page.manager.showLoading = false;
        verify(!overlay.visible);
        click(child(page, "actionButton"));
        compare(page.manager.progressViewModel.showCancelAlert, true);
    }

    function test_exportScreenFollowsTheManager() {
        const page = pushPage();
        const depth = stack.depth;
        const sheet = page.manager.progressViewModel;
        page.manager.navigateToExportScreen = true;
        compare(stack.depth, depth + 1);
        tryCompare(stack, "busy", false);
        const exportPage = stack.currentItem;
        compare(exportPage.objectName, "exportScreen");
        compare(exportPage.viewModel, page.manager);
        compare(exportPage.title, "Save");
        // Running: no way back.
        verify(!child(exportPage, "backButton").visible);
        verify(!child(exportPage, "backToHomeButton").visible);
        sheet.isProcessFailed = true;
        const homeCalls = Fixture.backToHomeCalls;
        click(child(exportPage, "backToHomeButton"));
        compare(Fixture.backToHomeCalls, homeCalls + 1);
        page.manager.navigateToExportScreen = false;
        compare(stack.depth, depth);
        tryCompare(stack, "busy", false);
        compare(stack.currentItem, page);
        // Leaving reset the progress sheet.
        compare(sheet.isProcessFailed, false);
        // Its own Back clears the flag, which pops it.
        page.manager.navigateToExportScreen = true;
        tryCompare(stack, "busy", false);
        sheet.isProcessDone = true;
        click(child(stack.currentItem, "backButton"));
        compare(page.manager.navigateToExportScreen, false);
        compare(stack.currentItem, page);
        tryCompare(sheet, "isProcessDone", false);
        compare(page.jobs.started.length, 1);
    }

    // The sheet's choices go to the exporter with the page's mixer; the
    // toolbar opens the advanced form, a stem of a video input the basic one.
    function test_sheetChoicesReachTheExporter() {
        const page = pushPage();
        const exporter = createTemporaryObject(exporterComponent, testCase);
        page.exporter = exporter;
        const sheet = page.exportSheet;
        page.exportSheetTrack = 1;
        page.exportSheetType = "basic";
        page.showExportSheet = true;
        tryCompare(sheet, "opened", true);
        click(child(sheet.contentItem, "optionVideo"));
        tryCompare(sheet, "visible", false);
        compare(page.showExportSheet, false);
        page.exportSheetType = "advanced";
        page.showExportSheet = true;
        tryCompare(sheet, "opened", true);
        click(child(sheet.contentItem, "optionSeparatedTracks"));
        tryCompare(sheet, "visible", false);
        compare(exporter.calls, [[1, 0, page.factory.audioMixer],
                                 [2, sheet.selectedExportMediaType, page.factory.audioMixer]]);
        // Closed without a row: nothing more.
        page.showExportSheet = true;
        tryCompare(sheet, "opened", true);
        click(child(sheet.contentItem, "closeButton"));
        tryCompare(sheet, "visible", false);
        compare(page.showExportSheet, false);
        compare(exporter.calls.length, 2);
    }

    // The real job against the stand-in server, up to the preview.
    function test_realJobEndsInThePreview() {
        const uploads = Fixture.requestCount("separation-upload");
        const factory = Fixture.newFactory();
        const page = createTemporaryObject(pageComponent, testCase, { factory: factory });
        stack.push(page, {}, StackView.Immediate);
        verify(page.manager.isProcessOngoing);
        verify(!child(page, "backButton").visible);
        verify(child(page, "progressScreen").visible);
        compare(child(page, "hintLabel").text, "Do not exit the app or lock the device");
        verify(/^\d+%$/.test(child(page, "percentLabel").text));
        tryCompare(page.manager, "isProcessed", true, 60000);
        verify(!page.manager.isProcessOngoing);
        tryVerify(() => !findChild(page, "progressScreen"));
        verify(child(page, "previewLoader").active);
        verify(child(page, "backButton").visible);
        verify(child(page, "exportButton").visible);
        // The stems are in the mixer at the rows' volumes, the input muted in the player.
        compare(factory.audioMixer.vocalsPath, page.manager.vocalOutputPath);
        compare(factory.audioMixer.instrumentsPath, page.manager.musicOutputPath);
        compare(factory.audioMixer.vocalsVolume, 1.0);
        compare(factory.audioMixer.instrumentsVolume, 1.0);
        verify(factory.playerVM.isMuted);
        compare(Fixture.requestCount("separation-upload"), uploads + 1);

        // Shown again (as after the export screen), the page loads the stems
        // anew and keeps its job.
        const reloads = createTemporaryObject(spyComponent, testCase,
                                              { target: factory.audioMixer,
                                                signalName: "tracksChanged" });
        stack.push(otherPage, {}, StackView.Immediate);
        stack.pop(StackView.Immediate);
        verify(reloads.count > 0);
        compare(Fixture.requestCount("separation-upload"), uploads + 1);

        // A stem of the preview asks for the basic sheet, the toolbar for
        // the advanced one.
        const preview = child(page, "previewLoader").item;
        verify(preview);
        preview.exportSheetRequested(1);
        compare(page.exportSheetType, "basic");
        compare(page.exportSheetTrack, 1);
        verify(page.showExportSheet);
        tryCompare(page.exportSheet, "opened", true);
        page.showExportSheet = false;
        tryCompare(page.exportSheet, "visible", false);
        click(child(page, "exportButton"));
        compare(page.exportSheetType, "advanced");
        verify(page.showExportSheet);
        tryCompare(page.exportSheet, "opened", true);
        page.showExportSheet = false;
        tryCompare(page.exportSheet, "visible", false);

        // The preview's export requests leave through the page to the
        // manager, whose export screen saves the instruments.
        let requested = [];
        page.exportRequested.connect((option, mediaType) => requested.push([option, mediaType]));
        preview.exportRequested(1, 1);
        compare(requested, [[1, 1]]);
        tryCompare(page.manager, "navigateToExportScreen", true, 5000);
        tryCompare(stack, "busy", false);
        const exportPage = stack.currentItem;
        compare(exportPage.objectName, "exportScreen");
        const progress = page.manager.progressViewModel;
        // The cancel confirmation is the export screen's alone: "Continue"
        // there can never cancel the separation instead.
        progress.showCancelAlert = true;
        tryCompare(exportPage.cancelAlert, "opened", true);
        verify(!findChild(page, "progressScreen"));
        verify(!findChild(page, "cancelAlert"));
        click(child(exportPage.cancelAlert.footer, "keepExportingButton"));
        tryCompare(exportPage.cancelAlert, "visible", false);
        compare(progress.showCancelAlert, false);
        tryCompare(progress, "isProcessDone", true, 20000);
        compare(progress.title, "Successfully completed");
        compare(exportPage.viewModel.exportedFileURL.length, 1);
        verify(String(exportPage.viewModel.exportedFileURL[0]).indexOf("/OUTPUT/") > 0);
        verify(child(exportPage, "playButton").visible);
        verify(child(exportPage, "shareButton").visible);
        click(child(exportPage, "backButton"));
        tryCompare(stack, "busy", false);
        compare(stack.currentItem, page);
        tryCompare(progress, "isProcessDone", false);
    }
}
