import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Result
import QuillfernKit.Denoise
import DenoiseTest

TestCase {
    id: testCase

    name: "ComparisonView"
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

        ComparisonView {}
    }

    function cleanup() {
        stack.clear(StackView.Immediate);
        Fixture.discardFactories();
        Fixture.ratingEnabled = false;
        Fixture.ratingInterval = 1;
    }

    function openPage(factory) {
        const page = stack.push(pageComponent, { factory: factory }, StackView.Immediate);
        verify(page !== null);
        return page;
    }

    function child(page, name) {
        const item = findChild(page, name);
        verify(item !== null, name);
        return item;
    }

    function test_enabledAndOpacityFollowTheSelectedPreview_data() {
        return [
            { tag: "denoised", mode: 2, failingBoost: false, volumeEnabled: true, volumeOpacity: 1,
              saveEnabled: true, saveOpacity: 1 },
            { tag: "original", mode: 0, failingBoost: false, volumeEnabled: false,
              volumeOpacity: 0.5, saveEnabled: false, saveOpacity: 0.2 },
            { tag: "after a failed boost", mode: 2, failingBoost: true, volumeEnabled: false,
              volumeOpacity: 0.5, saveEnabled: true, saveOpacity: 1 }
        ];
    }

    function test_enabledAndOpacityFollowTheSelectedPreview(data) {
        const factory = Fixture.newFactory(false, true, data.failingBoost);
        const page = openPage(factory);
        const viewModel = factory.viewModel;
        viewModel.selectedMode = data.mode;
        if (data.failingBoost) {
            viewModel.applyVolumeAdjustment(1.5);
            tryVerify(() => viewModel.showVolumeErrorAlert, 10000);
            tryVerify(() => page.volumeAlert.opened);
        }
        const volume = child(page, "volumeAdjustment");
        const saveRow = child(page, "saveRow");
        compare(volume.enabled, data.volumeEnabled);
        compare(volume.opacity, data.volumeOpacity);
        compare(saveRow.enabled, data.saveEnabled);
        compare(saveRow.opacity, data.saveOpacity);
    }

    function test_theSaveButtonsFollowTheInputsKind_data() {
        return [
            { tag: "audio", video: false },
            { tag: "video", video: true }
        ];
    }

    function test_theSaveButtonsFollowTheInputsKind(data) {
        const page = openPage(Fixture.newFactory(data.video, true));
        const audio = child(page, "saveAudioButton");
        const video = child(page, "saveVideoButton");
        compare(audio.text, "Save as Audio");
        compare(video.text, "Save as Video");
        verify(audio.visible);
        compare(video.visible, data.video);
        if (data.video) {
            verify(audio.x < video.x);
        }
    }

    function test_aSaveShowsTheLoadingOverlayAndAsksForTheExportScreen() {
        const factory = Fixture.newFactory(false, true);
        const page = openPage(factory);
        mouseClick(child(page, "saveAudioButton"));
        tryVerify(() => factory.viewModel.navigateToExportScreen, 3000);
        verify(!factory.viewModel.showLoading);
        tryVerify(() => stack.currentItem !== page);
        compare(stack.currentItem.title, "Save");
    }

    function test_theBackButtonIsHiddenWhileTheJobRuns() {
        const factory = Fixture.newHeldFactory();
        const page = openPage(factory);
        const viewModel = factory.viewModel;
        const back = child(page, "backButton");
        tryVerify(() => viewModel.isV3ProcessRunning, 5000);
        verify(!back.visible);
        verify(!child(page, "previewPicker").enabled);
        verify(child(page, "progressLoader").visible);
        verify(!child(page, "comparisonLoader").active);

        Fixture.failJob(viewModel);
        tryVerify(() => !viewModel.isV3ProcessRunning);
        verify(back.visible);
        verify(child(page, "previewPicker").enabled);
    }

    function test_theReviewIsAskedForByTheSwitchAndTheCount_data() {
        return [
            { tag: "off, count 3", enabled: false, interval: 3, count: 3, asked: 0 },
            { tag: "off, count 0", enabled: false, interval: 1, count: 0, asked: 0 },
            { tag: "interval 3, count 0", enabled: true, interval: 3, count: 0, asked: 1 },
            { tag: "interval 3, count 3", enabled: true, interval: 3, count: 3, asked: 1 },
            { tag: "interval 3, count 6", enabled: true, interval: 3, count: 6, asked: 1 },
            { tag: "interval 3, count 1", enabled: true, interval: 3, count: 1, asked: 0 },
            { tag: "interval 3, count 2", enabled: true, interval: 3, count: 2, asked: 0 },
            { tag: "interval 3, count 4", enabled: true, interval: 3, count: 4, asked: 0 },
            { tag: "interval 3, count 5", enabled: true, interval: 3, count: 5, asked: 0 },
            { tag: "interval 0 counts as 1", enabled: true, interval: 0, count: 5, asked: 1 }
        ];
    }

    function test_theReviewIsAskedForByTheSwitchAndTheCount(data) {
        Fixture.ratingEnabled = data.enabled;
        Fixture.ratingInterval = data.interval;
        Fixture.setSessionCount(data.count);
        const before = Fixture.reviewRequests;
        openPage(Fixture.newFactory(false, true));
        // The request runs a second after the comparison first shows.
        wait(1400);
        compare(Fixture.reviewRequests - before, data.asked);
    }

    function test_theReviewIsConsideredOncePerBuildOfTheComparison() {
        Fixture.ratingEnabled = true;
        Fixture.setSessionCount(0);
        const before = Fixture.reviewRequests;
        const factory = Fixture.newFactory(false, true);
        const page = openPage(factory);
        const viewModel = factory.viewModel;
        tryVerify(() => Fixture.reviewRequests === before + 1, 3000);

        // Away to the export screen and back: the same comparison.
        viewModel.navigateToExportScreen = true;
        tryVerify(() => stack.currentItem !== page);
        viewModel.navigateToExportScreen = false;
        tryVerify(() => stack.currentItem === page);
        wait(1400);
        compare(Fixture.reviewRequests, before + 1);

        // A failed job brings the progress screen back; a finished one the comparison, anew.
        Fixture.failJob(viewModel);
        tryVerify(() => !child(page, "comparisonLoader").active);
        Fixture.setSessionCount(0);
        Fixture.completeJob(viewModel);
        tryVerify(() => child(page, "comparisonLoader").active);
        tryVerify(() => Fixture.reviewRequests === before + 2, 3000);
    }

    function test_draggingTheSeekBarPausesMovesToTheFractionAndPlaysOnRelease() {
        const factory = Fixture.newFactory(false, true);
        const page = openPage(factory);
        const player = factory.viewModel.playerVM;
        tryVerify(() => player.fileDurationMS > 0, 20000);
        const seekBar = child(page, "seekBar");
        mousePress(seekBar, seekBar.width * 0.5, seekBar.height / 2);
        mouseMove(seekBar, seekBar.width * 0.25, seekBar.height / 2);
        compare(player.playerState, PlayerState.PlayerState.pause);
        fuzzyCompare(player.currentTime, 0.25 * player.fileDurationMS, 0.02 * player.fileDurationMS);
        mouseRelease(seekBar, seekBar.width * 0.25, seekBar.height / 2);
        compare(player.playerState, PlayerState.PlayerState.play);
    }

    function test_aFailedBoostShowsTheVolumeAlertWithOK() {
        const factory = Fixture.newFactory(false, true, true);
        const page = openPage(factory);
        const volume = child(page, "volumeAdjustment");
        const slider = child(volume, "volumeSlider");
        mousePress(slider, slider.width * 0.8, slider.height / 2);
        mouseMove(slider, slider.width * 2, slider.height / 2);
        compare(child(volume, "volumePercent").text, "250%");
        mouseRelease(slider, slider.width * 2, slider.height / 2);
        tryVerify(() => page.volumeAlert.opened, 10000);
        compare(page.volumeAlert.title, "Unable to adjust volume");
        compare(page.volumeAlert.message, "Unable to adjust volume. Please try again later.");
        const ok = findChild(page.volumeAlert.footer, "volumeAlertOkButton");
        verify(ok !== null);
        compare(ok.text, "OK");
        mouseClick(ok);
        tryVerify(() => !page.volumeAlert.visible);
        verify(!factory.viewModel.showVolumeErrorAlert);
        compare(child(volume, "volumePercent").text, "100%");
        verify(!volume.enabled);
    }
}
