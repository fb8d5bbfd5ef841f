import QtQuick
import QtTest
import QuillfernKit.Result

TestCase {
    id: testCase

    name: "PreviewControls"
    when: windowShown
    visible: true
    width: 400
    height: 400

    Component {
        id: sliderComponent

        CustomSlider {}
    }

    Component {
        id: advancedComponent

        AdvancedCustomSlider {
            width: 200
        }
    }

    Component {
        id: containerComponent

        BarSliderContainer {
            width: 400
            title: "Vocals"
            label: ViewUtilities.pitchText(value)
            from: -12
            to: 12
            step: 1
            markerBarInterval: 6
            labelTextFormatter: value => ViewUtilities.pitchText(value)
        }
    }

    Component {
        id: seekBarComponent

        SeekbarSliderContainer {
            width: 300
        }
    }

    Component {
        id: volumeRowComponent

        VolumeSliderContainer {
            iconSource: "qrc:/QuillfernKit/Result/qml/icons/mic.fill.svg"
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    // The slider with spies on both of its reports.
    function makeSlider(properties) {
        const slider = createTemporaryObject(sliderComponent, testCase, properties);
        const changes = createTemporaryObject(spyComponent, testCase,
                                              { target: slider, signalName: "editingChanged" });
        const ends = createTemporaryObject(spyComponent, testCase,
                                           { target: slider, signalName: "editingEnded" });
        return { slider: slider, changes: changes, ends: ends };
    }

    function test_lyingPressReportsOnceThenEnds() {
        const s = makeSlider({ width: 200, from: 0, to: 1 });
        compare(s.slider.height, 26.5);
        mouseClick(s.slider, 50, s.slider.height / 2);
        compare(s.changes.count, 1);
        compare(s.changes.signalArguments[0][0], 0.25);
        compare(s.ends.count, 1);
    }

    function test_lyingDragBeyondTheEndsReportsTheBounds() {
        const s = makeSlider({ width: 200, from: 0, to: 80000, isSeekbar: true, trackHeight: 6,
                               thumbDiameter: 18 });
        mouseDrag(s.slider, 100, 9, 300, 0);
        compare(s.changes.signalArguments[s.changes.count - 1][0], 80000);
        mouseDrag(s.slider, 100, 9, -300, 0);
        compare(s.changes.signalArguments[s.changes.count - 1][0], 0);
        for (const args of s.changes.signalArguments) {
            verify(args[0] >= 0 && args[0] <= 80000, args[0]);
        }
        compare(s.ends.count, 2);
    }

    function test_emptyRangeDrawsNothingAndReportsItsBound_data() {
        return [{ tag: "lying", vertical: false }, { tag: "upright", vertical: true }];
    }

    function test_emptyRangeDrawsNothingAndReportsItsBound(data) {
        const s = makeSlider({ width: data.vertical ? 26.5 : 200, height: data.vertical ? 200 : 26.5,
                               vertical: data.vertical, from: 3, to: 3, value: 3 });
        compare(s.slider.fraction, 0);
        compare(findChild(s.slider, data.vertical ? "fill" : "fill")[data.vertical ? "height"
                                                                                   : "width"], 0);
        mouseClick(s.slider, s.slider.width / 2, s.slider.height / 2);
        compare(s.changes.count, 1);
        compare(s.changes.signalArguments[0][0], 3);
    }

    function test_thickerTrackSetsTheThickness() {
        const s = makeSlider({ width: 200, trackHeight: 30, thumbDiameter: 18 });
        compare(s.slider.height, 30);
    }

    // The top edge is the upper bound, the bottom edge the lower.
    function test_uprightTapReportsThenEnds_data() {
        return [
            { tag: "a quarter from the top", y: 50, expected: 0.75 },
            { tag: "top edge", y: 0, expected: 1 },
            { tag: "bottom edge", y: 199, expected: 0.005 },
        ];
    }

    function test_uprightTapReportsThenEnds(data) {
        const s = makeSlider({ vertical: true, height: 200, from: 0, to: 1 });
        compare(s.slider.width, 26.5);
        mouseClick(s.slider, s.slider.width / 2, data.y);
        compare(s.changes.count, 1);
        fuzzyCompare(s.changes.signalArguments[0][0], data.expected, 0.001);
        compare(s.ends.count, 1);
    }

    function test_uprightShortMoveIsATapNotADrag() {
        const s = makeSlider({ vertical: true, height: 200, from: 0, to: 1 });
        const x = s.slider.width / 2;
        mousePress(s.slider, x, 100);
        mouseMove(s.slider, x, 94);
        mouseRelease(s.slider, x, 94);
        compare(s.changes.count, 1);
        compare(s.ends.count, 1);
        fuzzyCompare(s.changes.signalArguments[0][0], 0.53, 1e-9);
    }

    function test_uprightDragReportsEachStepThenEnds() {
        const s = makeSlider({ vertical: true, height: 200, from: 0, to: 1 });
        const x = s.slider.width / 2;
        mousePress(s.slider, x, 150);
        for (let y = 140; y >= 40; y -= 20) {
            mouseMove(s.slider, x, y);
        }
        mouseRelease(s.slider, x, 40);
        verify(s.changes.count >= 3, s.changes.count);
        const last = s.changes.signalArguments[s.changes.count - 1][0];
        fuzzyCompare(last, 0.8, 0.001);
        compare(s.ends.count, 1);
    }

    function test_faderThumbAndFillFollowTheValue() {
        const s = makeSlider({ width: 200, value: 0.5 });
        compare(findChild(s.slider, "fill").width, 100);
        compare(findChild(s.slider, "thumb").x, 100 - 26.5 / 2);
        s.slider.value = 0;
        compare(findChild(s.slider, "thumb").x, -26.5 / 2);
    }

    function test_openPointTexts() {
        compare(ViewUtilities.percentText(NaN), "0%");
        compare(ViewUtilities.percentText(Infinity), "0%");
        compare(ViewUtilities.elapsedText(NaN), "00:00");
        compare(ViewUtilities.elapsedText(-Infinity), "00:00");
        compare(ViewUtilities.remainingText(NaN, NaN), "-00:00");
        compare(ViewUtilities.elapsedText(999.2), "00:01");
        compare(ViewUtilities.remainingText(1500, 3000), "-00:02");
        compare(ViewUtilities.elapsedText(3725000), "62:05");
        compare(ViewUtilities.pitchText(2), "+2");
        compare(ViewUtilities.speedText(105), "1.05x");
    }

    function test_advancedSliderEdges_data() {
        return [
            { tag: "middle", value: 5, to: 10, width: 200, progress: 100, thumb: 90 },
            { tag: "start", value: 0, to: 10, width: 200, progress: 0, thumb: -10 },
            { tag: "end", value: 10, to: 10, width: 200, progress: 200, thumb: 190 },
            { tag: "zero span", value: 0, to: 0, width: 200, progress: 0, thumb: -10 },
            { tag: "zero width", value: 5, to: 10, width: 0, progress: 0, thumb: -10 },
        ];
    }

    function test_advancedSliderEdges(data) {
        const slider = createTemporaryObject(advancedComponent, testCase,
                                             { value: data.value, from: 0, to: data.to,
                                               width: data.width });
        compare(findChild(slider, "progress").width, data.progress);
        compare(findChild(slider, "thumb").x, data.thumb);
        compare(slider.height, 20);
    }

    function test_advancedSliderReportsUnclampedFractions() {
        const slider = createTemporaryObject(advancedComponent, testCase,
                                             { value: 0, from: 0, to: 10, trackHeight: 6 });
        const changes = createTemporaryObject(spyComponent, testCase,
                                              { target: slider, signalName: "editingChanged" });
        const ends = createTemporaryObject(spyComponent, testCase,
                                           { target: slider, signalName: "editingEnded" });
        mouseClick(slider, 50, 10);
        compare(changes.count, 1);
        compare(changes.signalArguments[0][0], 0.25);
        compare(ends.count, 1);
        // Scaling off: 6 while dragging, 8 afterwards.
        compare(slider.trackHeight, 8);
        mousePress(slider, 100, 10);
        mouseMove(slider, 240, 10);
        compare(changes.signalArguments[changes.count - 1][0], 1.2);
        mouseMove(slider, -20, 10);
        compare(changes.signalArguments[changes.count - 1][0], -0.1);
        mouseRelease(slider, -20, 10);
        compare(ends.count, 2);
    }

    function test_advancedSliderTrackThickensOnlyWhenScaling_data() {
        return [
            { tag: "scaling at 8", scale: true, start: 8, dragging: 14 },
            { tag: "scaling at 10", scale: true, start: 10, dragging: 10 },
            { tag: "not scaling at 6", scale: false, start: 6, dragging: 6 },
        ];
    }

    function test_advancedSliderTrackThickensOnlyWhenScaling(data) {
        const slider = createTemporaryObject(advancedComponent, testCase,
                                             { to: 10, trackHeight: data.start,
                                               shouldScaleThumb: data.scale });
        mousePress(slider, 30, 10);
        compare(slider.trackHeight, data.dragging);
        mouseRelease(slider, 30, 10);
        compare(slider.trackHeight, 8);
    }

    function test_zeroWidthAdvancedSliderReportsZero() {
        compare(ViewUtilities.sliderDragFraction(30, 0), 0);
        compare(ViewUtilities.sliderProgressWidth(5, 0, 0, 200), 0);
    }

    // Every report of a container in the order it came.
    function recordContainer(container) {
        const events = [];
        container.slidingStarted.connect(() => events.push("start"));
        container.slidingAction.connect(value => events.push(value));
        container.slidingEnded.connect(() => events.push("end"));
        return events;
    }

    function test_barStripDragReportsEachChangeOnceThenSnaps() {
        const container = createTemporaryObject(containerComponent, testCase, { value: 0 });
        const strip = container.strip;
        waitForRendering(strip);
        compare(strip.model.currentSelectedIndex, 12);
        const events = recordContainer(container);
        // Left by about four bars: the values rise.
        mouseDrag(strip.listView, strip.listView.width / 2, strip.height / 2,
                  -(4 * strip.pitch + 12), 0, Qt.LeftButton, Qt.NoModifier, 20);
        tryVerify(() => events.length > 0 && events[events.length - 1] === "end", 3000);
        compare(events[0], "start");
        compare(events.filter(e => e === "start").length, 1);
        compare(events.filter(e => e === "end").length, 1);
        const values = events.slice(1, -1);
        verify(values.length >= 1, JSON.stringify(events));
        // Each change of the centred bar once; a quick move may pass a bar
        // between two reports.
        for (let i = 1; i < values.length; ++i) {
            verify(values[i] > values[i - 1], JSON.stringify(values));
        }
        const last = values[values.length - 1];
        compare(container.value, last);
        compare(container.label, ViewUtilities.pitchText(last));
        // Resting with that bar's centre on the centre line.
        tryVerify(() => Math.abs(strip.listView.contentX - strip.contentXFor(last + 12)) < 0.01, 3000);
        compare(strip.model.currentSelectedIndex, last + 12);
    }

    function test_barButtonsReportStartValueEndEvenAtTheBounds() {
        const container = createTemporaryObject(containerComponent, testCase, { value: 12 });
        const events = recordContainer(container);
        waitForRendering(container.strip);
        mouseClick(findChild(container, "plusButton"));
        compare(events, ["start", 12, "end"]);
        mouseClick(findChild(container, "minusButton"));
        compare(events.slice(3), ["start", 11, "end"]);
        compare(container.strip.model.currentSelectedIndex, 23);
        compare(container.strip.listView.contentX, container.strip.contentXFor(23));
        mouseClick(findChild(container, "resetButton"));
        compare(events.slice(6), ["start", 0, "end"]);
        compare(container.strip.model.currentSelectedIndex, 12);
        compare(container.Accessible.name, "Vocals");
    }

    function test_seekBarTimeLabelSwitchesBetweenRemainingAndTotal() {
        const bar = createTemporaryObject(seekBarComponent, testCase, { value: 0, total: 83000 });
        const right = findChild(bar, "rightTimeLabel");
        compare(findChild(bar, "elapsedLabel").text, "00:00");
        compare(right.text, "-01:23");
        mouseClick(right);
        compare(right.text, "01:23");
        mouseClick(right);
        compare(right.text, "-01:23");
        bar.value = 83000;
        compare(right.text, "-00:00");
    }

    function test_volumeRowOrderAndMutedLook_data() {
        return [
            { tag: "lying", vertical: false, iconSize: 18 },
            { tag: "upright", vertical: true, iconSize: 22 },
        ];
    }

    function test_volumeRowOrderAndMutedLook(data) {
        const row = createTemporaryObject(volumeRowComponent, testCase,
                                          { vertical: data.vertical, volume: 0.001,
                                            width: data.vertical ? 120 : 300,
                                            height: data.vertical ? 300 : 60 });
        const mute = findChild(row, "muteButton");
        const exportButton = findChild(row, "exportButton");
        const fader = findChild(row, "fader");
        waitForRendering(row);
        compare(mute.size, data.iconSize);
        compare(fader.vertical, data.vertical);
        if (data.vertical) {
            verify(exportButton.y < fader.y && fader.y < mute.y);
        } else {
            verify(mute.x < fader.x && fader.x < exportButton.x);
        }
        verify(!findChild(row, "muteSlash").visible);
        verify(!mute.Accessible.checked);
        row.volume = 0;
        verify(findChild(row, "muteSlash").visible);
        verify(mute.Accessible.checked);
        compare(mute.tint, row.secondaryColor);
    }
}
