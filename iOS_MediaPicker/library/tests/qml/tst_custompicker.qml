import QtQuick
import QtTest
import iOS_MediaPicker.Library

TestCase {
    id: testCase

    name: "CustomPicker"
    when: windowShown
    visible: true
    width: 600
    height: 500

    Component {
        id: pickerComponent

        CustomPickerView {
            anchors.fill: parent
        }
    }

    function makePicker() {
        const folder = fixture.makeVideos(2);
        const view = createTemporaryObject(pickerComponent, testCase, {
            photoPickerVM: fixture.newCustomPicker(folder, true)
        });
        tryCompare(view.list, "count", 2);
        waitForRendering(view.list);
        return view;
    }

    function test_theThreeCalls() {
        const view = makePicker();
        const asks = fixture.asks();
        fixture.setAllowed(true);
        mouseClick(view.list.itemAtIndex(0));
        compare(fixture.asks(), asks + 1);
        compare(view.selectionBar.countLabel.text, "1 Items Selected");

        fixture.setAllowed(false);
        mouseClick(view.list.itemAtIndex(1));
        compare(fixture.asks(), asks + 2);
        compare(view.selectionBar.countLabel.text, "1 Items Selected");
        verify(!view.list.itemAtIndex(1).highlighted);

        const deliveries = fixture.deliveries();
        mouseClick(view.selectionBar.nextButton);
        compare(fixture.deliveries(), deliveries + 1);
        compare(fixture.deliveredItems(), 1);

        const closes = fixture.closeRequests();
        compare(view.closeButton.Accessible.name, "Close");
        mouseClick(view.closeButton);
        compare(fixture.closeRequests(), closes + 1);
    }
}
