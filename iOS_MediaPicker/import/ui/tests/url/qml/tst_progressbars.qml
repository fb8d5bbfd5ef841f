import QtQuick
import QtTest
import iOS_MediaPicker.Import

TestCase {
    id: testCase

    name: "ProgressBars"
    when: windowShown
    visible: true
    width: 500
    height: 300

    Component {
        id: linearComponent

        LinearProgressView {
            width: 300
            height: 12
        }
    }

    Component {
        id: movingComponent

        IndeterminateProgressBar {
            width: 300
            height: 12
            progressBarWidthFraction: 0.33
            animationDuration: 1.5
        }
    }

    function test_linearFillIsClamped_data() {
        return [
            { tag: "below 0", value: -0.2, width: 0 },
            { tag: "half", value: 0.5, width: 150 },
            { tag: "above 1", value: 1.7, width: 300 },
            { tag: "not a number", value: NaN, width: 0 },
        ];
    }

    function test_linearFillIsClamped(data) {
        const bar = createTemporaryObject(linearComponent, testCase, { value: 0.25 });
        bar.value = data.value;
        tryCompare(bar.fill, "width", data.width);
    }

    function test_segmentSweepsFromJustOutsideLeftToJustOutsideRight() {
        const bar = createTemporaryObject(movingComponent, testCase);
        compare(bar.segmentWidth, 99);
        compare(bar.segment.width, 99);
        verify(bar.animate);
        verify(bar.sweep.running);
        compare(bar.sweep.from, -99);
        compare(bar.sweep.to, 300);
        compare(bar.sweep.duration, 1500);
        // Forever (Qt keeps Animation.Infinite as -1).
        verify(bar.sweep.loops < 0);
    }

    function test_segmentWaitsUntilShown() {
        const bar = createTemporaryObject(movingComponent, testCase, { visible: false });
        verify(!bar.animate);
        verify(!bar.sweep.running);
        compare(bar.segment.x, -99);
        bar.visible = true;
        verify(bar.animate);
        verify(bar.sweep.running);
    }
}
