import QtQuick
import QtTest
import iOS_MediaPicker.Library

TestCase {
    id: testCase

    name: "ProgressAlert"
    when: windowShown
    visible: true
    width: 600
    height: 500

    Component {
        id: alertComponent

        ProgressAlertView {}
    }

    SignalSpy {
        id: closeSpy

        signalName: "closeRequested"
    }

    function makeAlert() {
        const model = fixture.newAlert();
        const view = createTemporaryObject(alertComponent, testCase, {alert: model});
        view.open();
        tryCompare(view, "opened", true);
        return view;
    }

    function test_opensAtTheStartValues() {
        const view = makeAlert();
        compare(view.titleLabel.text, "File 1/1");
        compare(view.subtitleLabel.text, "Processing... 0%");
        compare(view.progressBar.value, 0);
        compare(view.cancelButton.text, "Cancel");
        compare(view.titleLabel.Accessible.name, "File 1/1");
        compare(view.cancelButton.Accessible.name, "Cancel");
    }

    function test_progressTexts_data() {
        return [
            {tag: "fraction", fraction: 0.42, text: "Processing... 42%", bar: 0.42},
            {tag: "above one", fraction: 1.7, text: "Processing... 100%", bar: 1},
            {tag: "below zero", fraction: -0.2, text: "Processing... 0%", bar: 0},
            {tag: "not a number", fraction: NaN, text: "Processing... 0%", bar: 0},
            {tag: "truncated", fraction: 0.999, text: "Processing... 99%", bar: 0.999}
        ];
    }

    function test_progressTexts(data) {
        const view = makeAlert();
        fixture.setAlertProgress(view.alert, data.fraction);
        compare(view.subtitleLabel.text, data.text);
        compare(view.subtitleLabel.Accessible.name, data.text);
        tryCompare(view.progressBar, "value", data.bar);
    }

    function test_countTexts() {
        const view = makeAlert();
        fixture.setAlertCounts(view.alert, 2, 5);
        compare(view.titleLabel.text, "File 2/5");
    }

    function test_cancelAsksToClose() {
        const view = makeAlert();
        closeSpy.clear();
        closeSpy.target = view.alert;
        mouseClick(view.cancelButton);
        compare(closeSpy.count, 1);
    }
}
