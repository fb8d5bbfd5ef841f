import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Result
import Tarnwick

// The separation demo card on Home and each feature's card in its import cover.
TestCase {
    name: "HomeDemoCard"
    when: windowShown

    Component {
        id: windowComponent

        MainWindow {}
    }

    function makeWindow() {
        const win = createTemporaryObject(windowComponent, null);
        verify(win);
        waitForRendering(win.contentItem);
        return win;
    }

    function openCover(home, cardName) {
        mouseClick(findChild(home, cardName));
        tryCompare(home.importCover, "opened", true);
    }

    function closeCover(home) {
        home.viewModel.showPickerOptionSheet = false;
        tryCompare(home.importCover, "visible", false);
    }

    function test_homeShowsTheSeparationCardAboveTheFeatures() {
        const win = makeWindow();
        const home = win.homeScreen;
        const card = findChild(home, "homeDemoCard");
        verify(card);
        verify(card.visible);
        compare(findChild(card, "demoHeading").text, "Try a demo");
        compare(findChild(card, "demoSubtitle").text,
                "Listen to a sample to hear how our AI Tarnwick works!");
        compare(findChild(card, "demoPreviewSegment1").checked, true);
        verify(card.playerVM.player.source.toString().endsWith("/twk_vocal_file.mp3"));
        const title = findChild(home, "homeTitle");
        const features = findChild(home, "separationCard");
        verify(card.mapToItem(home, 0, 0).y > title.mapToItem(home, 0, 0).y);
        verify(card.mapToItem(home, 0, 0).y < features.mapToItem(home, 0, 0).y);
    }

    function test_theSeparationCoverShowsItsTitleAndAFreshCard() {
        const win = makeWindow();
        const home = win.homeScreen;
        openCover(home, "separationCard");
        compare(home.importCover.viewTitle, "Separate Vocal & Music");
        const first = findChild(home.importCover.contentItem, "importDemoCard");
        verify(first, "the cover shows the separation demo card");
        verify(first.viewModel !== findChild(home, "homeDemoCard").viewModel);
        const firstModel = first.viewModel;
        closeCover(home);

        openCover(home, "separationCard");
        const second = findChild(home.importCover.contentItem, "importDemoCard");
        verify(second);
        verify(second.viewModel !== firstModel, "each showing makes its own card model");
        closeCover(home);
    }

    function test_theNoiseReductionCoverShowsItsOwnCardOnTheDenoisedSample() {
        const win = makeWindow();
        const home = win.homeScreen;
        openCover(home, "noiseReductionCard");
        compare(home.importCover.viewTitle, "Denoise Audio");
        const card = findChild(home.importCover.contentItem, "importDemoCard");
        verify(card, "the cover shows the noise-reduction demo card");
        compare(findChild(card, "demoHeading").text, "Try a demo");
        compare(findChild(card, "demoSubtitle").text,
                "Listen to a sample to hear how our AI Noise Reducer works!");
        compare(findChild(card, "demoPreviewPicker").Accessible.name, "Preview");
        compare(findChild(card, "demoPreviewSegment0").text, "Original");
        compare(findChild(card, "demoPreviewSegment1").text, "Denoised");
        compare(findChild(card, "demoPreviewSegment2"), null);
        compare(findChild(card, "demoPreviewSegment1").checked, true);
        verify(card.viewModel.duration > 0);
        compare(findChild(card, "demoSeekBar").to, card.viewModel.duration);
        const source = card.playerVM.player.source.toString();
        verify(source.endsWith("/DEMO_FILES/nr_ml_denoised_file.mp3"), source);
        compare(card.playerVM.playerState, PlayerState.PlayerState.pause);
        wait(200);
        compare(card.playerVM.playerState, PlayerState.PlayerState.pause);
        closeCover(home);
    }

    function test_choosingOriginalInTheNoiseReductionCoverPlaysTheSample() {
        const win = makeWindow();
        const home = win.homeScreen;
        openCover(home, "noiseReductionCard");
        const card = findChild(home.importCover.contentItem, "importDemoCard");
        verify(card);
        // The cover's layout settles in its first frames.
        waitForRendering(win.contentItem);
        mouseClick(findChild(card, "demoPreviewSegment0"));
        compare(card.viewModel.selectedModeIndex, 0);
        const source = card.playerVM.player.source.toString();
        verify(source.endsWith("/DEMO_FILES/nr_sample_file.mp3"), source);
        tryVerify(() => card.playerVM.playerState === PlayerState.PlayerState.play, 10000);
        compare(findChild(card, "demoPlayButton").Accessible.name, "Pause");

        // Closing the cover stops the sample with its card.
        const player = card.playerVM;
        closeCover(home);
        tryVerify(() => player === null || player.playerState !== PlayerState.PlayerState.play,
                  5000);
    }

    function test_eachCoverShowsTheCardOfItsFeature() {
        const win = makeWindow();
        const home = win.homeScreen;
        openCover(home, "noiseReductionCard");
        const first = findChild(home.importCover.contentItem, "importDemoCard");
        verify(first);
        const firstModel = first.viewModel;
        compare(findChild(first, "demoPreviewSegment2"), null);
        closeCover(home);

        openCover(home, "separationCard");
        compare(home.importCover.viewTitle, "Separate Vocal & Music");
        const separation = findChild(home.importCover.contentItem, "importDemoCard");
        verify(separation);
        const labels = ["Original", "Vocals", "Instruments"];
        for (let i = 0; i < labels.length; ++i) {
            compare(findChild(separation, "demoPreviewSegment" + i).text, labels[i]);
        }
        closeCover(home);

        openCover(home, "noiseReductionCard");
        const second = findChild(home.importCover.contentItem, "importDemoCard");
        verify(second);
        compare(home.importCover.viewTitle, "Denoise Audio");
        verify(second.viewModel !== firstModel, "each showing makes its own card model");
        closeCover(home);
    }
}
