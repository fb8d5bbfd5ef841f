import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Ui

TestCase {
    id: testCase

    name: "PopupRegistry"
    when: windowShown
    width: 600
    height: 400

    Component {
        id: sheetComponent

        BottomSheet {}
    }

    Component {
        id: alertComponent

        AlertDialog {
            title: "Title"
            standardButtons: Dialog.Ok
        }
    }

    // A popup of another module that takes part by tracking itself.
    Component {
        id: trackedPopupComponent

        Popup {
            id: popup

            parent: Overlay.overlay
            Component.onCompleted: PopupRegistry.track(popup)
        }
    }

    Component {
        id: untrackedPopupComponent

        Popup {
            parent: Overlay.overlay
        }
    }

    function init() {
        // Nothing from an earlier test is still presented.
        tryCompare(PopupRegistry, "presentedCount", 0);
    }

    function show(component) {
        const popup = createTemporaryObject(component, testCase);
        popup.open();
        tryCompare(popup, "opened", true);
        return popup;
    }

    function test_eachCallClosesOnlyTheTopmost() {
        const lower = show(sheetComponent);
        const upper = show(sheetComponent);
        compare(PopupRegistry.presentedCount, 2);

        PopupRegistry.dismissTopmost();
        tryCompare(upper, "visible", false);
        tryCompare(PopupRegistry, "presentedCount", 1);
        verify(lower.opened);

        PopupRegistry.dismissTopmost();
        tryCompare(lower, "visible", false);
        tryCompare(PopupRegistry, "presentedCount", 0);
    }

    function test_withNothingShownNothingHappens() {
        const closed = createTemporaryObject(sheetComponent, testCase);
        const spy = createTemporaryObject(signalSpyComponent, testCase, { target: closed });
        PopupRegistry.dismissTopmost();
        wait(0);
        compare(PopupRegistry.presentedCount, 0);
        verify(!closed.visible);
        compare(spy.count, 0);
    }

    Component {
        id: signalSpyComponent

        SignalSpy {
            signalName: "dismissed"
        }
    }

    function test_alertOverASheetGoesFirst() {
        const sheet = show(sheetComponent);
        const alert = show(alertComponent);
        compare(PopupRegistry.presentedCount, 2);
        PopupRegistry.dismissTopmost();
        tryCompare(alert, "visible", false);
        verify(sheet.opened);
        tryCompare(PopupRegistry, "presentedCount", 1);
    }

    function test_reopenedPopupBecomesTheTopmost() {
        const first = show(sheetComponent);
        const second = show(sheetComponent);
        first.close();
        first.open();
        tryCompare(first, "opened", true);
        wait(0);
        compare(PopupRegistry.presentedCount, 2);
        PopupRegistry.dismissTopmost();
        tryCompare(first, "visible", false);
        verify(second.opened);
    }

    function test_sheetThatClosesItselfThenDismissesClosesOnlyItself() {
        const lower = show(sheetComponent);
        const upper = show(sheetComponent);
        // The same turn of the event loop, as a sheet's own button does it.
        upper.close();
        PopupRegistry.dismissTopmost();
        tryCompare(PopupRegistry, "presentedCount", 1);
        verify(!upper.visible);
        verify(lower.opened);
    }

    function test_otherModulesPopupsTakePartOnceTracked() {
        const untracked = show(untrackedPopupComponent);
        compare(PopupRegistry.presentedCount, 0);
        const tracked = show(trackedPopupComponent);
        compare(PopupRegistry.presentedCount, 1);
        // Tracking again does not count it twice.
        verify(PopupRegistry.track(tracked));
        compare(PopupRegistry.presentedCount, 1);
        PopupRegistry.dismissTopmost();
        tryCompare(tracked, "visible", false);
        verify(untracked.opened);
        untracked.close();
    }

    function test_destroyedPopupLeaves() {
        const sheet = createTemporaryObject(sheetComponent, testCase);
        sheet.open();
        tryCompare(sheet, "opened", true);
        compare(PopupRegistry.presentedCount, 1);
        sheet.destroy();
        tryCompare(PopupRegistry, "presentedCount", 0);
    }

    function test_somethingThatIsNoPopupIsRefused() {
        ignoreWarning(/PopupRegistry: cannot track .*, it is no popup/);
        verify(!PopupRegistry.track(testCase));
        ignoreWarning(/PopupRegistry: cannot track a null object, it is no popup/);
        verify(!PopupRegistry.track(null));
    }
}
