import QtQuick
import QtTest
import QuillfernKit.Denoise
import DenoiseTest

TestCase {
    id: testCase

    name: "VolumeAdjustmentView"
    when: windowShown
    visible: true
    width: 480
    height: 200

    Component {
        id: panelComponent

        VolumeAdjustmentView {
            width: 400
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    // The panels go before their view models.
    function cleanupTestCase() {
        Fixture.discardFactories();
    }

    function makePanel() {
        const viewModel = Fixture.newFactory(false, true).viewModel;
        const panel = createTemporaryObject(panelComponent, testCase,
                                            { volumeAdjustmentVM: viewModel.onlineVolumeAdjustmentVM });
        verify(panel !== null);
        return panel;
    }

    function test_theHeaderShowsTheTitleAndOneHundredPercentBeforeAnyDrag() {
        const panel = makePanel();
        compare(findChild(panel, "volumeTitle").text, "Adjust Volume");
        compare(findChild(panel, "volumePercent").text, "100%");
    }

    function test_aDragSetsTheGainAndOnlyItsEndAsksForTheBoost_data() {
        return [
            { tag: "right end", fraction: 1.0, percent: "250%" },
            { tag: "past the right end", fraction: 1.5, percent: "250%" },
            { tag: "left end", fraction: 0.0, percent: "0%" },
            { tag: "past the left end", fraction: -0.5, percent: "0%" },
            { tag: "middle", fraction: 0.5, percent: "125%" }
        ];
    }

    function test_aDragSetsTheGainAndOnlyItsEndAsksForTheBoost(data) {
        const panel = makePanel();
        const ends = createTemporaryObject(spyComponent, testCase,
                                           { target: panel, signalName: "endGesture" });
        const slider = findChild(panel, "volumeSlider");
        const y = slider.height / 2;
        mousePress(slider, slider.width * 0.4, y);
        mouseMove(slider, slider.width * data.fraction, y);
        compare(findChild(panel, "volumePercent").text, data.percent);
        compare(ends.count, 0);
        mouseRelease(slider, slider.width * data.fraction, y);
        compare(ends.count, 1);
    }

    function test_keysDoNotChangeTheGain() {
        const panel = makePanel();
        const ends = createTemporaryObject(spyComponent, testCase,
                                           { target: panel, signalName: "endGesture" });
        const slider = findChild(panel, "volumeSlider");
        slider.forceActiveFocus();
        keyClick(Qt.Key_Right);
        keyClick(Qt.Key_End);
        compare(findChild(panel, "volumePercent").text, "100%");
        compare(ends.count, 0);
    }
}
