import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Ui

TestCase {
    id: testCase

    name: "BottomSheet"
    when: windowShown
    width: 600
    height: 400

    Component {
        id: sheetComponent

        BottomSheet {
            id: sheet

            property alias closeButton: closeButton

            Button {
                id: closeButton

                text: "Close"
                onClicked: sheet.close()
            }
        }
    }

    SignalSpy {
        id: dismissedSpy

        signalName: "dismissed"
    }

    function openSheet(properties) {
        const sheet = createTemporaryObject(sheetComponent, testCase, properties || {});
        dismissedSpy.clear();
        dismissedSpy.target = sheet;
        sheet.open();
        tryCompare(sheet, "opened", true);
        return sheet;
    }

    function overlay() {
        return testCase.Overlay.overlay;
    }

    function test_fullWidthAtTheBottomAtHalfTheHeight() {
        const sheet = openSheet();
        compare(sheet.parent, overlay());
        compare(sheet.heightFraction, sheet.mediumHeightFraction);
        compare(sheet.mediumHeightFraction, 0.5);
        const frame = sheet.background.mapToItem(overlay(), 0, 0);
        compare(frame.x, 0);
        compare(frame.y, overlay().height / 2);
        compare(sheet.background.width, overlay().width);
        compare(sheet.background.height, overlay().height / 2);
        verify(sheet.modal);
        verify(sheet.dim);
    }

    function test_followsTheWindowsHeight() {
        const sheet = openSheet({ heightFraction: 0.25 });
        const window = testCase.Window.window;
        const height = window.height;
        window.height = 800;
        tryCompare(overlay(), "height", 800);
        compare(sheet.height, 200);
        compare(sheet.y, 600);
        window.height = height;
        tryCompare(sheet, "height", height / 4);
    }

    function test_growsToTheTallerShareOnlyWhenItHasOne() {
        const sheet = openSheet({ heightFraction: 0.5, grownHeightFraction: 0.6 });
        verify(sheet.canGrow);
        compare(sheet.height, 200);
        sheet.grown = true;
        compare(sheet.height, 240);
        compare(sheet.y + sheet.height, overlay().height);
        sheet.close();
        sheet.open();
        tryCompare(sheet, "opened", true);
        // Each showing opens at the resting height.
        compare(sheet.height, 200);

        const fixed = openSheet({ heightFraction: 0.5 });
        verify(!fixed.canGrow);
        fixed.grown = true;
        compare(fixed.height, 200);
        verify(!findChild(fixed.contentItem, "grabber").visible);
    }

    function test_largeDetentIsTheWholeWindowReachedByAPull() {
        const sheet = openSheet({ grownHeightFraction: 1.0 });
        compare(sheet.largeHeightFraction, 1.0);
        compare(sheet.height, overlay().height * sheet.mediumHeightFraction);
        const grabber = findChild(sheet.contentItem, "grabber");
        waitForRendering(sheet.contentItem);
        mouseDrag(grabber, grabber.width / 2, grabber.height / 2, 0, -80);
        compare(sheet.grown, true);
        compare(sheet.height, overlay().height);
        compare(sheet.y, 0);
        mouseDrag(grabber, grabber.width / 2, grabber.height / 2, 0, 80);
        compare(sheet.height, overlay().height / 2);
        verify(sheet.opened);
    }

    function test_grabberPullsBetweenTheTwoHeights() {
        const sheet = openSheet({ heightFraction: 0.5, grownHeightFraction: 0.6 });
        const grabber = findChild(sheet.contentItem, "grabber");
        verify(grabber.visible);
        waitForRendering(sheet.contentItem);
        const pull = dy => mouseDrag(grabber, grabber.width / 2, grabber.height / 2, 0, dy);
        pull(-60);
        compare(sheet.grown, true);
        compare(sheet.height, 240);
        // Pulling up again keeps it there.
        pull(-60);
        compare(sheet.grown, true);
        pull(60);
        compare(sheet.grown, false);
        compare(sheet.height, 200);
        // A tap switches between the two.
        mouseClick(grabber);
        compare(sheet.grown, true);
        mouseClick(grabber);
        compare(sheet.grown, false);
        verify(sheet.opened);
        compare(dismissedSpy.count, 0);
    }

    function test_dismissedOnceForEachWayOfClosing_data() {
        return [
            { tag: "close()", close: sheet => sheet.close() },
            { tag: "visible false", close: sheet => { sheet.visible = false; } },
            { tag: "its own button", close: sheet => mouseClick(sheet.closeButton) },
            { tag: "Escape", close: () => keyClick(Qt.Key_Escape) },
            { tag: "press outside", close: () => mouseClick(testCase, testCase.width / 2, 20) },
            { tag: "registry", close: () => PopupRegistry.dismissTopmost() }
        ];
    }

    function test_dismissedOnceForEachWayOfClosing(data) {
        const sheet = openSheet();
        waitForRendering(sheet.contentItem);
        data.close(sheet);
        tryCompare(sheet, "visible", false);
        compare(dismissedSpy.count, 1);
        // Closing a closed sheet again is no second dismissal.
        sheet.close();
        wait(0);
        compare(dismissedSpy.count, 1);
        // The next showing gets its own.
        sheet.open();
        tryCompare(sheet, "opened", true);
        compare(dismissedSpy.count, 1);
        waitForRendering(sheet.contentItem);
        data.close(sheet);
        tryCompare(sheet, "visible", false);
        compare(dismissedSpy.count, 2);
    }

    function test_pressInsideKeepsItOpen() {
        const sheet = openSheet();
        waitForRendering(sheet.contentItem);
        mouseClick(testCase, testCase.width / 2, testCase.height - 20);
        wait(0);
        verify(sheet.opened);
        compare(dismissedSpy.count, 0);
    }
}
