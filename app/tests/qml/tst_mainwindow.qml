import QtQuick
import QtQuick.Controls
import QtTest
import Tarnwick

TestCase {
    id: testCase

    name: "MainWindow"
    when: windowShown

    Component {
        id: windowComponent

        MainWindow {}
    }

    Component {
        id: delegateComponent

        AppDelegate {}
    }

    function test_tabsInOrderOpeningOnHome() {
        const win = createTemporaryObject(windowComponent, null);
        verify(win);
        const bar = win.tabView.tabBar;
        compare(bar.count, 2);
        compare(bar.itemAt(0).text, "Home");
        compare(bar.itemAt(0).symbol, "house");
        compare(bar.itemAt(1).text, "Output");
        compare(bar.itemAt(1).symbol, "folder");
        compare(win.tabView.currentIndex, 0);
        compare(win.navigationStack.depth, 1);
        compare(win.navigationStack.currentItem, win.tabView);
    }

    function test_tabViewKeepsItsSelection() {
        const win = createTemporaryObject(windowComponent, null);
        const bar = win.tabView.tabBar;
        waitForRendering(bar);
        mouseClick(bar.itemAt(1));
        compare(win.tabView.currentIndex, 1);
        mouseClick(bar.itemAt(0));
        compare(win.tabView.currentIndex, 0);
    }

    function test_activationAppliesSizeLimitsAndTitle() {
        const win = createTemporaryObject(windowComponent, null);
        const delegate = createTemporaryObject(delegateComponent, testCase);
        compare(win.title, "");
        delegate.applyMacWindowSizing(win);
        compare(win.minimumWidth, 900);
        compare(win.minimumHeight, 600);
        compare(win.maximumWidth, 4000);
        compare(win.maximumHeight, 3000);
        compare(win.title, "Tarnwick");
        // A second activation changes nothing.
        delegate.applyMacWindowSizing(win);
        compare(win.minimumWidth, 900);
        compare(win.maximumHeight, 3000);
        compare(win.title, "Tarnwick");
    }

    function test_activationOfSomethingElseChangesNothing() {
        const win = createTemporaryObject(windowComponent, null);
        const delegate = createTemporaryObject(delegateComponent, testCase);
        const minimumWidth = win.minimumWidth;
        delegate.applyMacWindowSizing(null);
        delegate.applyMacWindowSizing(win.contentItem);
        delegate.applyMacWindowSizing(testCase);
        compare(win.minimumWidth, minimumWidth);
        compare(win.title, "");
    }
}
