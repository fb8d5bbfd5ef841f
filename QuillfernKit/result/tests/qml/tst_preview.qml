import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Ui
import QuillfernKit.Result

TestCase {
    id: testCase

    name: "Preview"
    when: windowShown
    visible: true
    width: 800
    height: 900

    Component {
        id: previewComponent

        QuillfernPreviewView {
            width: testCase.width
            height: testCase.height
        }
    }

    SignalSpy {
        id: exportSpy

        signalName: "exportRequested"
    }

    SignalSpy {
        id: exportSheetSpy

        signalName: "exportSheetRequested"
    }

    // A preview over a finished separation, its stems and input loaded.
    function makePreview(video) {
        const factory = fixture.makeFactory(video, true);
        const preview = createTemporaryObject(previewComponent, testCase,
                                              { factory: factory, isVideo: video });
        verify(preview);
        factory.setupPreview();
        tryVerify(() => preview.mixer.fileDuration > 0, 10000);
        tryVerify(() => preview.playerVM.fileDurationMS > 0, 10000);
        tryVerify(() => preview.playerVM.player.seekable, 10000);
        exportSpy.clear();
        exportSpy.target = preview;
        exportSheetSpy.clear();
        exportSheetSpy.target = preview;
        return preview;
    }

    function row(preview, name) {
        return findChild(preview, name);
    }

    function muteButton(preview, rowName) {
        return findChild(row(preview, rowName), "muteButton");
    }

    function fader(preview, rowName) {
        return findChild(row(preview, rowName), "fader");
    }

    // A press and release at a fraction of the fader's width.
    function pressFader(preview, rowName, fraction) {
        const slider = fader(preview, rowName);
        mouseClick(slider, slider.width * fraction, slider.height / 2);
    }

    function clickNamed(preview, objectName) {
        const button = findChild(preview, objectName);
        verify(button, objectName);
        mouseClick(button);
    }

    function waitForSeeks(preview) {
        tryVerify(() => preview.playerVM.seeksInFlight === 0, 10000);
    }

    function test_loadGivesTheRowsVolumesAMutedPlayerAndKeepsPitchesAndSpeed() {
        const preview = makePreview(false);
        compare(preview.mixer.vocalsVolume, 1.0);
        compare(preview.mixer.instrumentsVolume, 1.0);
        verify(preview.playerVM.isMuted);
        compare(preview.mixer.playerState, PlayerState.PlayerState.pause);

        preview.manager.vocalAudioControlsViewModel.volume = 0.25;
        preview.mixer.vocalsPitch = 3;
        preview.mixer.speed = 150;
        preview.factory.setupPreview();
        fuzzyCompare(preview.mixer.vocalsVolume, 0.25, 1e-6);
        compare(preview.mixer.instrumentsVolume, 1.0);
        compare(preview.mixer.vocalsPitch, 3);
        compare(preview.mixer.speed, 150);
        verify(preview.playerVM.isMuted);
    }

    function test_rowsShowTitlesWaveformsAndNamedControls() {
        const preview = makePreview(false);
        for (const name of ["vocalsRow", "instrumentsRow"]) {
            const section = row(preview, name);
            const box = findChild(section, "waveformBox");
            tryVerify(() => box.viewModel.samples.length > 0, 10000);
            compare(box.waveform.Accessible.name, "Waveform");
            verify(box.waveform.visible);
            verify(!findChild(section, "noAudioData").visible);
            compare(muteButton(preview, name).Accessible.name, "Mute");
            verify(muteButton(preview, name).Accessible.checkable);
            compare(findChild(section, "exportButton").Accessible.name, "Export");
        }
        compare(row(preview, "vocalsRow").Accessible.name, "Vocals");
        compare(row(preview, "instrumentsRow").Accessible.name, "Instruments");
        compare(findChild(preview, "playButton").text, "Play");
        compare(findChild(preview, "skipBackButton").text, "Skip Back");
        compare(findChild(preview, "skipForwardButton").text, "Skip Forward");
        compare(findChild(preview, "speedButton").text, "Speed");
        compare(findChild(preview, "pitchButton").text, "Pitch");
        compare(findChild(preview, "elapsedLabel").text, "00:00");
    }

    function test_absentStemsHaveNoWaveformBox() {
        const factory = fixture.makeFactory(false, false);
        const preview = createTemporaryObject(previewComponent, testCase,
                                              { factory: factory, isVideo: false });
        factory.setupPreview();
        verify(!findChild(row(preview, "vocalsRow"), "waveformBox").visible);
        verify(findChild(row(preview, "vocalsRow"), "volumeRow").visible);
        compare(preview.mixer.fileDuration, 0);
    }

    function test_muteReturnsToTheEarlierVolume() {
        const preview = makePreview(false);
        const controls = preview.manager.vocalAudioControlsViewModel;
        pressFader(preview, "vocalsRow", 0.7);
        fuzzyCompare(controls.volume, 0.7, 0.02);
        const seventy = controls.volume;
        verify(!muteButton(preview, "vocalsRow").Accessible.checked);

        clickNamed(row(preview, "vocalsRow"), "muteButton");
        compare(controls.volume, 0);
        compare(preview.mixer.vocalsVolume, 0);
        verify(muteButton(preview, "vocalsRow").Accessible.checked);
        verify(findChild(row(preview, "vocalsRow"), "muteSlash").visible);
        compare(preview.mixer.instrumentsVolume, 1.0);

        clickNamed(row(preview, "vocalsRow"), "muteButton");
        fuzzyCompare(controls.volume, seventy, 1e-9);
        fuzzyCompare(preview.mixer.vocalsVolume, seventy, 1e-6);
        verify(!muteButton(preview, "vocalsRow").Accessible.checked);
    }

    function test_faderAfterMuteKeepsTheMuteSwitch() {
        const preview = makePreview(false);
        const controls = preview.manager.vocalAudioControlsViewModel;
        clickNamed(row(preview, "vocalsRow"), "muteButton");
        verify(controls.isMuted);
        pressFader(preview, "vocalsRow", 0.4);
        fuzzyCompare(controls.volume, 0.4, 0.02);
        fuzzyCompare(preview.mixer.vocalsVolume, controls.volume, 1e-6);
        const forty = controls.volume;
        verify(controls.isMuted);
        verify(!muteButton(preview, "vocalsRow").Accessible.checked);
        // The next press unmutes at the fader's volume; the one after mutes.
        clickNamed(row(preview, "vocalsRow"), "muteButton");
        verify(!controls.isMuted);
        fuzzyCompare(controls.volume, forty, 1e-9);
        clickNamed(row(preview, "vocalsRow"), "muteButton");
        compare(controls.volume, 0);
    }

    function test_faderDownToZeroKeepsTheRememberedVolume() {
        const preview = makePreview(false);
        const controls = preview.manager.vocalAudioControlsViewModel;
        pressFader(preview, "vocalsRow", 0.6);
        const sixty = controls.volume;
        const slider = fader(preview, "vocalsRow");
        mouseDrag(slider, slider.width * 0.5, slider.height / 2, -slider.width, 0);
        compare(controls.volume, 0);
        compare(preview.mixer.vocalsVolume, 0);
        fuzzyCompare(controls.lastUnmutedVolume, sixty, 1e-9);
        clickNamed(row(preview, "vocalsRow"), "muteButton");
        clickNamed(row(preview, "vocalsRow"), "muteButton");
        fuzzyCompare(controls.volume, sixty, 1e-9);
    }

    function test_faderPressReportsTheValueUnderThePointer() {
        const preview = makePreview(false);
        const slider = fader(preview, "instrumentsRow");
        mousePress(slider, slider.width * 0.25, slider.height / 2);
        // The pointer lands on a whole pixel.
        fuzzyCompare(preview.manager.instrumentsAudioControlsViewModel.volume, 0.25, 0.01);
        fuzzyCompare(preview.mixer.instrumentsVolume,
                     preview.manager.instrumentsAudioControlsViewModel.volume, 1e-6);
        mouseRelease(slider, slider.width * 0.25, slider.height / 2);
        // The waveform's bars follow the volume.
        fuzzyCompare(findChild(row(preview, "instrumentsRow"), "waveformBox").waveform.volumeMultiplier,
                     preview.manager.instrumentsAudioControlsViewModel.volume, 1e-6);
    }

    function test_skipsClampAndLeaveThePreviewPlaying() {
        const preview = makePreview(false);
        const total = preview.mixer.fileDuration;
        clickNamed(preview, "skipForwardButton");
        waitForSeeks(preview);
        verify(preview.isPlaying);
        compare(preview.mixer.playerState, PlayerState.PlayerState.play);
        verify(preview.mixer.currentDuration >= 9900, preview.mixer.currentDuration);
        compare(findChild(preview, "playButton").text, "Pause");

        clickNamed(preview, "skipBackButton");
        clickNamed(preview, "skipBackButton");
        waitForSeeks(preview);
        verify(preview.mixer.currentDuration < 1000, preview.mixer.currentDuration);
        verify(preview.playerVM.currentTime < 1000, preview.playerVM.currentTime);
        verify(preview.isPlaying);

        // Near the end: both engines at their ends.
        preview.seekPreview(total - 3000);
        preview.skipForward();
        fuzzyCompare(preview.mixer.currentDuration, total, 1);
        waitForSeeks(preview);
        fuzzyCompare(preview.playerVM.player.position, preview.playerVM.fileDurationMS, 50);
        preview.togglePlayPause();
    }

    function test_dragOnTheSeekBarWhilePausedEndsPlaying() {
        const preview = makePreview(false);
        const seekBar = findChild(preview, "seekSlider");
        verify(!preview.isPlaying);
        mouseDrag(seekBar, seekBar.width * 0.2, seekBar.height / 2, seekBar.width * 0.3, 0);
        verify(preview.isPlaying);
        compare(preview.mixer.playerState, PlayerState.PlayerState.play);
        waitForSeeks(preview);
        verify(Math.abs(preview.playerVM.currentTime - preview.mixer.currentDuration) < 1000);
        preview.togglePlayPause();
        verify(!preview.isPlaying);
    }

    function test_waveformTapSeeksBothAndPlays() {
        const preview = makePreview(false);
        const box = findChild(row(preview, "vocalsRow"), "waveformBox");
        tryVerify(() => box.waveform.hasImages, 10000);
        mouseClick(box.waveform, box.waveform.width / 2, box.waveform.height / 2);
        fuzzyCompare(preview.mixer.currentDuration, preview.mixer.fileDuration / 2, 300);
        verify(preview.isPlaying);
        waitForSeeks(preview);
        verify(Math.abs(preview.playerVM.currentTime - preview.mixer.fileDuration / 2) < 1000);
        preview.togglePlayPause();
    }

    function test_waveformDragSeeksOnlyPastTenPoints() {
        const preview = makePreview(false);
        const waveform = findChild(row(preview, "vocalsRow"), "waveformBox").waveform;
        tryVerify(() => waveform.hasImages, 10000);
        const seeks = [];
        const record = () => seeks.push(preview.mixer.currentDuration);
        preview.mixer.currentDurationChanged.connect(record);
        const y = waveform.height / 2;
        // Less than ten points: a tap at the release point.
        mousePress(waveform, 100, y);
        mouseMove(waveform, 106, y);
        compare(seeks.length, 0);
        mouseRelease(waveform, 106, y);
        fuzzyCompare(preview.mixer.currentDuration, waveform.seekTarget(106), 1);
        verify(preview.isPlaying);
        // Dragged out past the right edge: the end.
        mouseDrag(waveform, 100, y, waveform.width, 0);
        fuzzyCompare(preview.mixer.currentDuration, preview.mixer.fileDuration, 1);
        verify(preview.isPlaying);
        preview.mixer.currentDurationChanged.disconnect(record);
        preview.togglePlayPause();
        waitForSeeks(preview);
    }

    function test_playAfterTheInputFinishedStartsBothFromZero() {
        const preview = makePreview(false);
        preview.seekPreview(preview.playerVM.fileDurationMS - 400);
        preview.playPreview();
        tryCompare(preview.playerVM, "playerState", PlayerState.PlayerState.finish, 10000);
        compare(findChild(preview, "playButton").text, "Play");
        clickNamed(preview, "playButton");
        verify(preview.isPlaying);
        verify(preview.mixer.currentDuration < 500, preview.mixer.currentDuration);
        waitForSeeks(preview);
        verify(preview.playerVM.currentTime < 1000, preview.playerVM.currentTime);
        clickNamed(preview, "playButton");
        verify(!preview.isPlaying);
        compare(preview.mixer.playerState, PlayerState.PlayerState.pause);
    }

    function test_positionChangeBuildsNoWaveformImage() {
        const preview = makePreview(false);
        const waveform = findChild(row(preview, "vocalsRow"), "waveformBox").waveform;
        tryVerify(() => waveform.hasImages, 10000);
        const builds = waveform.imageBuildCount;
        const before = waveform.playedFraction;
        preview.seekPreview(preview.mixer.fileDuration / 3);
        wait(50);
        verify(waveform.playedFraction > before);
        compare(waveform.imageBuildCount, builds);
        waitForSeeks(preview);
    }

    function test_speedAndPitchButtonsTakeTheAccentOnceChanged() {
        const preview = makePreview(false);
        const speed = findChild(preview, "speedButton");
        const pitch = findChild(preview, "pitchButton");
        compare(speed.tint, preview.primaryColor);
        compare(pitch.tint, preview.primaryColor);
        preview.mixer.speed = 105;
        compare(speed.tint, preview.accentColor);
        preview.mixer.speed = 100;
        compare(speed.tint, preview.primaryColor);
        preview.mixer.instrumentsPitch = -1;
        compare(pitch.tint, preview.accentColor);
        preview.mixer.instrumentsPitch = 0;
        compare(pitch.tint, preview.primaryColor);
        compare(preview.accentColor, Qt.rgba(1, 94 / 255, 89 / 255, 1));
    }

    function test_exportOfAnAudioInputStartsAtOnce() {
        const preview = makePreview(false);
        clickNamed(row(preview, "vocalsRow"), "exportButton");
        clickNamed(row(preview, "instrumentsRow"), "exportButton");
        compare(exportSpy.count, 2);
        compare(exportSpy.signalArguments[0][0], preview.exportOptionVocals);
        compare(exportSpy.signalArguments[0][1], preview.exportMediaAudio);
        compare(exportSpy.signalArguments[1][0], preview.exportOptionInstruments);
        compare(exportSpy.signalArguments[1][1], preview.exportMediaAudio);
        compare(exportSheetSpy.count, 0);
    }

    function test_exportOfAVideoInputAsksForTheBasicSheet() {
        const preview = makePreview(true);
        clickNamed(row(preview, "instrumentsRow"), "exportButton");
        compare(exportSheetSpy.count, 1);
        compare(exportSheetSpy.signalArguments[0][0], 1);
        compare(exportSpy.count, 0);
        compare(findChild(row(preview, "vocalsRow"), "waveformBox").height, 45);
    }

    function test_speedEditWhilePlayingHoldsThePictureThenFollows() {
        const preview = makePreview(true);
        preview.playPreview();
        preview.speedSheet.open();
        tryCompare(preview.speedSheet, "opened", true);
        const container = preview.speedSheet.speedContainer;
        mouseClick(findChild(container, "plusButton"));
        compare(preview.mixer.speed, 105);
        compare(findChild(container, "valueText").text, "1.05x");
        fuzzyCompare(preview.playerVM.rate, 1.05, 1e-6);
        verify(!preview.shouldShowVideoLoading);
        verify(preview.isPlaying);
        waitForSeeks(preview);
        verify(Math.abs(preview.playerVM.currentTime - preview.mixer.currentDuration) < 1000);

        mouseClick(findChild(container, "resetButton"));
        compare(preview.mixer.speed, 100);
        compare(findChild(container, "valueText").text, "1.00x");
        fuzzyCompare(preview.playerVM.rate, 1.0, 1e-6);
        preview.togglePlayPause();

        // Paused: the picture moves to the stems' position without starting.
        preview.speedEditingStarted();
        verify(!preview.shouldShowVideoLoading);
        verify(!preview.isPlaying);
        preview.speedEditingEnded();
        verify(!preview.isPlaying);
        preview.speedSheet.close();
    }

    function test_pitchSheetWritesEachStemAndReportsOnlyItsDismissal() {
        const preview = makePreview(false);
        const dismissSpy = createTemporaryObject(signalSpyComponent, testCase,
                                                 { target: preview.pitchSheet,
                                                   signalName: "dismissRequested" });
        preview.mixer.vocalsPitch = 0;
        clickNamed(preview, "pitchButton");
        tryCompare(preview.pitchSheet, "opened", true);
        const vocals = preview.pitchSheet.vocalsContainer;
        compare(vocals.Accessible.name, "Vocals");
        mouseClick(findChild(vocals, "plusButton"));
        mouseClick(findChild(vocals, "plusButton"));
        compare(preview.mixer.vocalsPitch, 2);
        compare(findChild(vocals, "valueText").text, "+2");
        compare(preview.mixer.instrumentsPitch, 0);
        compare(findChild(preview.pitchSheet.instrumentsContainer, "valueText").text, "0");
        mouseClick(findChild(preview.pitchSheet.instrumentsContainer, "minusButton"));
        compare(preview.mixer.instrumentsPitch, -1);
        compare(findChild(preview, "pitchButton").tint, preview.accentColor);
        compare(dismissSpy.count, 0);
        mouseClick(findChild(preview.pitchSheet.contentItem, "closeButton"));
        compare(dismissSpy.count, 1);
        tryCompare(preview.pitchSheet, "visible", false);
    }

    Component {
        id: signalSpyComponent

        SignalSpy {}
    }
}
