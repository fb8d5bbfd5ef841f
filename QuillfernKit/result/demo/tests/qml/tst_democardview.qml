import QtQuick
import QtTest
import QuillfernKit.Result

// The demo card over the program's own separation sample and a real player.
Item {
    id: root

    width: 400
    height: 300

    Component {
        id: separationCard

        DemoCardView {
            width: 360
            viewModel: TWKDemoCardViewModel {}
        }
    }

    Component {
        id: baseCard

        DemoCardView {
            width: 360
            viewModel: DemoCardViewModel {}
        }
    }

    TestCase {
        name: "DemoCardView"
        when: windowShown

        function makeCard(component) {
            const card = createTemporaryObject(component, root);
            verify(card);
            return card;
        }

        function segment(card, index) {
            const found = findChild(card, "demoPreviewSegment" + index);
            verify(found, "segment " + index);
            return found;
        }

        function sourceOf(card) {
            return card.playerVM.player.source.toString();
        }

        function waitForState(card, state) {
            tryVerify(() => card.playerVM.playerState === state, 10000, "player state " + state);
        }

        function test_textsAndThePreviewChoice() {
            const card = makeCard(separationCard);
            compare(findChild(card, "demoHeading").text, "Try a demo");
            compare(findChild(card, "demoSubtitle").text,
                    "Listen to a sample to hear how our AI Tarnwick works!");
            const picker = findChild(card, "demoPreviewPicker");
            verify(picker.visible);
            compare(picker.Accessible.name, "Preview");
            const labels = ["Original", "Vocals", "Instruments"];
            for (let i = 0; i < labels.length; ++i) {
                compare(segment(card, i).text, labels[i]);
                compare(segment(card, i).Accessible.name, labels[i]);
                compare(segment(card, i).checked, i === 1);
            }
            compare(findChild(card, "demoSeekBar").Accessible.name, "Seek");
            compare(findChild(card, "demoSeekBar").to, card.viewModel.duration);
            verify(card.viewModel.duration > 0);
        }

        function test_opensOnTheVocalsPaused() {
            const card = makeCard(separationCard);
            verify(sourceOf(card).endsWith("/DEMO_FILES/twk_vocal_file.mp3"), sourceOf(card));
            compare(card.playerVM.playerState, PlayerState.PlayerState.pause);
            compare(findChild(card, "demoPlayButton").Accessible.name, "Play");
            wait(200);
            compare(card.playerVM.playerState, PlayerState.PlayerState.pause);
        }

        function test_choosingAPreviewLoadsAndPlaysIt() {
            const card = makeCard(separationCard);
            mouseClick(segment(card, 0));
            compare(card.viewModel.selectedModeIndex, 0);
            verify(sourceOf(card).endsWith("/twk_sample_file.mp3"), sourceOf(card));
            waitForState(card, PlayerState.PlayerState.play);
            compare(findChild(card, "demoPlayButton").Accessible.name, "Pause");
            compare(segment(card, 0).checked, true);
            compare(segment(card, 1).checked, false);

            // Pressing the chosen segment again keeps it chosen.
            mouseClick(segment(card, 0));
            compare(segment(card, 0).checked, true);
            compare(card.viewModel.selectedModeIndex, 0);

            mouseClick(segment(card, 2));
            verify(sourceOf(card).endsWith("/twk_music_file.mp3"), sourceOf(card));
            waitForState(card, PlayerState.PlayerState.play);
        }

        function test_playButtonTogglesPlayback() {
            const card = makeCard(separationCard);
            const button = findChild(card, "demoPlayButton");
            mouseClick(button);
            waitForState(card, PlayerState.PlayerState.play);
            compare(button.Accessible.name, "Pause");
            mouseClick(button);
            waitForState(card, PlayerState.PlayerState.pause);
            compare(button.Accessible.name, "Play");
        }

        function test_draggingTheSeekBarPausesSeeksAndReleasingPlays() {
            const card = makeCard(separationCard);
            tryVerify(() => card.playerVM.fileDurationMS > 0, 10000);
            const bar = findChild(card, "demoSeekBar");
            mouseClick(findChild(card, "demoPlayButton"));
            waitForState(card, PlayerState.PlayerState.play);

            mousePress(bar, 2, bar.height / 2);
            mouseMove(bar, bar.width / 4, bar.height / 2, -1, Qt.LeftButton);
            mouseMove(bar, bar.width / 2, bar.height / 2, -1, Qt.LeftButton);
            waitForState(card, PlayerState.PlayerState.pause);
            const half = card.playerVM.fileDurationMS / 2;
            tryVerify(() => Math.abs(card.playerVM.player.position - half) < 300, 5000,
                      "position " + card.playerVM.player.position + " near " + half);
            mouseRelease(bar, bar.width / 2, bar.height / 2);
            waitForState(card, PlayerState.PlayerState.play);
        }

        function test_theEndTurnsTheButtonToPlayAndAPressStartsAgain() {
            const card = makeCard(separationCard);
            tryVerify(() => card.playerVM.fileDurationMS > 0, 10000);
            const button = findChild(card, "demoPlayButton");
            card.playerVM.seekBy(card.playerVM.fileDurationMS - 300);
            mouseClick(button);
            waitForState(card, PlayerState.PlayerState.finish);
            compare(button.Accessible.name, "Play");

            mouseClick(button);
            waitForState(card, PlayerState.PlayerState.play);
            tryVerify(() => card.playerVM.currentTime < card.playerVM.fileDurationMS / 2, 5000);
        }

        function test_hidingPausesAndShowingReloadsPaused() {
            const card = makeCard(separationCard);
            mouseClick(segment(card, 0));
            waitForState(card, PlayerState.PlayerState.play);
            card.visible = false;
            waitForState(card, PlayerState.PlayerState.pause);

            card.viewModel.selectedModeIndex = 2;
            card.playerVM.pause();
            card.visible = true;
            verify(sourceOf(card).endsWith("/twk_music_file.mp3"), sourceOf(card));
            compare(card.playerVM.playerState, PlayerState.PlayerState.pause);
            compare(card.playerVM.currentTime, 0);
        }

        function test_aBaseCardShowsNoSubtitleNoChoiceAndLoadsNothing() {
            const card = makeCard(baseCard);
            compare(findChild(card, "demoHeading").text, "Try a demo");
            compare(findChild(card, "demoSubtitle").visible, false);
            compare(findChild(card, "demoPreviewPicker").visible, false);
            compare(card.playerVM.player, null);
            mouseClick(findChild(card, "demoPlayButton"));
            compare(card.playerVM.player, null);
        }
    }
}
