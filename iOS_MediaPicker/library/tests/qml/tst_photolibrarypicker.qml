import QtQuick
import QtTest
import iOS_MediaPicker.Library

TestCase {
    id: testCase

    name: "PhotoLibraryPicker"
    when: windowShown
    visible: true
    width: 600
    height: 500

    Component {
        id: pickerComponent

        PhotoLibraryPickerView {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: pickedSpy

        signalName: "picked"
    }

    SignalSpy {
        id: closedSpy

        signalName: "closed"
    }

    function makePicker(multiple) {
        const folder = fixture.makeVideos(2);
        const view = createTemporaryObject(pickerComponent, testCase, {
            configuration: fixture.photoConfiguration(multiple),
            folders: [folder]
        });
        pickedSpy.clear();
        pickedSpy.target = view;
        closedSpy.clear();
        closedSpy.target = view;
        tryCompare(view.list, "count", 2);
        waitForRendering(view.list);
        return view;
    }

    function row(view, index) {
        const item = view.list.itemAtIndex(index);
        verify(item !== null);
        return item;
    }

    function test_aTapPicksWithALimitOfOne() {
        const view = makePicker(false);
        verify(!view.selectionBar.visible);
        compare(row(view, 0).text, "clip1.mp4");
        compare(row(view, 0).Accessible.name, "clip1.mp4");
        mouseClick(row(view, 0));
        verify(view.progressAlert.visible);
        compare(view.progressAlert.titleLabel.text, "File 1/1");
        tryCompare(pickedSpy, "count", 1, 10000);
        const urls = pickedSpy.signalArguments[0][0];
        compare(urls.length, 1);
        compare(String(urls[0]), "file://" + fixture.pickedFolder() + "/clip1.mp4");
        tryCompare(view.progressAlert, "visible", false);
    }

    function test_severalAreSelectedThenPickedWithNext() {
        const view = makePicker(true);
        verify(view.selectionBar.visible);
        compare(view.selectionBar.countLabel.text, "0 Items Selected");
        verify(!view.selectionBar.nextButton.enabled);
        mouseClick(row(view, 0));
        mouseClick(row(view, 1));
        compare(view.selectionBar.countLabel.text, "2 Items Selected");
        verify(row(view, 1).highlighted);
        compare(pickedSpy.count, 0);
        mouseClick(view.selectionBar.nextButton);
        verify(view.progressAlert.visible);
        compare(view.progressAlert.titleLabel.text, "File 1/2");
        tryCompare(pickedSpy, "count", 1, 10000);
        compare(pickedSpy.signalArguments[0][0].length, 2);
    }

    function test_cancelCloses() {
        const view = makePicker(false);
        compare(view.cancelButton.Accessible.name, "Cancel");
        mouseClick(view.cancelButton);
        compare(closedSpy.count, 1);
        compare(pickedSpy.count, 0);
    }
}
