import QtQuick
import QtTest
import iOS_MediaPicker.Library

TestCase {
    id: testCase

    name: "MusicPicker"
    when: windowShown
    visible: true
    width: 600
    height: 500

    Component {
        id: pickerComponent

        MusicPickerView {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: pickedSpy

        signalName: "picked"
    }

    function makePicker(seconds) {
        const view = createTemporaryObject(pickerComponent, testCase, {
            configuration: fixture.musicConfiguration(false),
            folders: [fixture.makeSong(seconds)]
        });
        pickedSpy.clear();
        pickedSpy.target = view;
        tryCompare(view.list, "count", 1);
        waitForRendering(view.list);
        return view;
    }

    function test_theRowShowsTheDurationAndATapExportsTheSong() {
        const view = makePicker(1);
        verify(!view.selectionBar.visible);
        compare(view.list.itemAtIndex(0).text, "tune.wav");
        tryCompare(findChild(view.list.itemAtIndex(0), "duration"), "text", "00:01", 20000);
        mouseClick(view.list.itemAtIndex(0));
        verify(view.progressAlert.visible);
        compare(view.progressAlert.titleLabel.text, "File 1/1");
        tryCompare(pickedSpy, "count", 1, 20000);
        const urls = pickedSpy.signalArguments[0][0];
        compare(urls.length, 1);
        compare(String(urls[0]), "file://" + fixture.pickedFolder() + "/Song.m4a");
        compare(fixture.pickedFiles(), ["Song.m4a"]);
        verify(!view.progressAlert.visible);
    }

    function test_cancelInTheAlertStopsTheExportAndHandsBackNothing() {
        const view = makePicker(900);
        mouseClick(view.list.itemAtIndex(0));
        tryVerify(() => view.progressAlert.subtitleLabel.text !== "Processing... 0%", 20000);
        mouseClick(view.progressAlert.cancelButton);
        tryCompare(view.progressAlert, "visible", false);
        wait(800);
        compare(pickedSpy.count, 0);
        compare(fixture.pickedFiles(), []);
    }
}
