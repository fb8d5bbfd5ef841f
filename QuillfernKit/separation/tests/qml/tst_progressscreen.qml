import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Separation

TestCase {
    id: testCase

    name: "ProgressScreenView"
    when: windowShown
    visible: true
    width: 480
    height: 640

    Component {
        id: screenComponent

        ProgressScreenView {
            width: testCase.width
            height: testCase.height
            viewModel: ProgressScreenViewModel {}
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function makeScreen() {
        return createTemporaryObject(screenComponent, testCase);
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase,
                                     { target: target, signalName: signalName });
    }

    function child(screen, name) {
        const item = findChild(screen, name);
        verify(item, name);
        return item;
    }

    function fail(model) {
        model.processShouldRetry = true;
        model.isProcessFailed = true;
        model.title = "Operation Canceled by User!";
        model.subtitle = "The process was cancelled by the user.";
    }

    function test_percentage_data() {
        return [
            { tag: "nothing", progress: 0.0, text: "0%" },
            { tag: "half", progress: 0.5, text: "50%" },
            { tag: "cut towards zero", progress: 0.999, text: "99%" },
            { tag: "tiny", progress: 0.0049, text: "0%" },
            { tag: "all", progress: 1.0, text: "100%" },
            { tag: "above all", progress: 1.5, text: "150%" },
            { tag: "not a number", progress: NaN, text: "0%" },
            { tag: "infinite", progress: Infinity, text: "0%" },
            { tag: "huge", progress: 1e30, text: "999999986991104%" },
        ];
    }

    function test_percentage(data) {
        const screen = makeScreen();
        screen.viewModel.currentProgress = data.progress;
        compare(child(screen, "percentLabel").text, data.text);
    }

    function test_runningShowsRingHintAndCancel() {
        const screen = makeScreen();
        screen.viewModel.title = "Analyzing";
        screen.viewModel.subtitle = "Looking at your file";
        compare(child(screen, "titleLabel").text, "Analyzing");
        compare(child(screen, "subtitleLabel").text, "Looking at your file");
        verify(child(screen, "progressArc").visible);
        verify(!child(screen, "outcomeIcon").visible);
        const hint = child(screen, "hintLabel");
        verify(hint.visible);
        compare(hint.text, "Do not exit the app or lock the device");
        const action = child(screen, "actionButton");
        verify(action.visible);
        compare(action.text, "Cancel");
        compare(action.Accessible.name, "Cancel");
    }

    function test_outcomes_data() {
        return [
            { tag: "failed with retry", failed: true, retry: true, done: false,
              action: "Retry", icon: "Failed", track: "#ff3b30" },
            { tag: "failed without retry", failed: true, retry: false, done: false,
              action: "", icon: "Failed", track: "#ff3b30" },
            { tag: "done", failed: false, retry: false, done: true,
              action: "Done", icon: "Done", track: "#34c759" },
            // The button follows success, the ring the failure.
            { tag: "both", failed: true, retry: true, done: true,
              action: "Done", icon: "Failed", track: "#ff3b30" },
        ];
    }

    function test_outcomes(data) {
        const screen = makeScreen();
        screen.viewModel.currentProgress = 0.4;
        screen.viewModel.processShouldRetry = data.retry;
        screen.viewModel.isProcessFailed = data.failed;
        screen.viewModel.isProcessDone = data.done;
        verify(!child(screen, "progressArc").visible);
        const icon = child(screen, "outcomeIcon");
        verify(icon.visible);
        compare(icon.Accessible.name, data.icon);
        compare(icon.data[0].strokeColor.toString(), data.track);
        const action = child(screen, "actionButton");
        compare(action.visible, data.action.length > 0);
        compare(action.text, data.action);
    }

    function test_retryResetsTheModelBeforeAsking() {
        const screen = makeScreen();
        const model = screen.viewModel;
        model.currentProgress = 0.6;
        fail(model);
        let seen = null;
        screen.retryRequested.connect(() => {
            seen = { title: model.title, subtitle: model.subtitle,
                     progress: model.currentProgress, failed: model.isProcessFailed };
        });
        mouseClick(child(screen, "actionButton"));
        verify(seen !== null);
        compare(seen.title, " ");
        compare(seen.subtitle, " ");
        compare(seen.progress, 0);
        compare(seen.failed, false);
        compare(child(screen, "actionButton").text, "Cancel");
    }

    function test_cancelAsksFirstAndItsCancelKeepsTheWork() {
        const screen = makeScreen();
        const model = screen.viewModel;
        model.title = "Uploading";
        model.currentProgress = 0.3;
        const cancels = spy(screen, "cancelRequested");
        mouseClick(child(screen, "actionButton"));
        compare(model.showCancelAlert, true);
        const alert = screen.cancelAlert;
        tryCompare(alert, "opened", true);
        compare(alert.title, "Are you sure?");
        compare(alert.message, "Do you want to cancel the process?");
        const keep = findChild(alert.footer, "alertCancelButton");
        compare(keep.text, "Cancel");
        mouseClick(keep);
        tryCompare(alert, "visible", false);
        compare(model.showCancelAlert, false);
        compare(cancels.count, 0);
        compare(model.title, "Uploading");
        compare(model.currentProgress, Math.fround(0.3));
        compare(model.isProcessFailed, false);
    }

    function test_continueCancelsOnce() {
        const screen = makeScreen();
        const cancels = spy(screen, "cancelRequested");
        mouseClick(child(screen, "actionButton"));
        const alert = screen.cancelAlert;
        tryCompare(alert, "opened", true);
        const go = findChild(alert.footer, "alertContinueButton");
        compare(go.text, "Continue");
        mouseClick(go);
        tryCompare(alert, "visible", false);
        compare(screen.viewModel.showCancelAlert, false);
        wait(50);
        compare(cancels.count, 1);
    }

    function test_failureWhileAskingClosesTheQuestion() {
        const screen = makeScreen();
        mouseClick(child(screen, "actionButton"));
        tryCompare(screen.cancelAlert, "opened", true);
        screen.viewModel.showCancelAlert = false;
        fail(screen.viewModel);
        tryCompare(screen.cancelAlert, "visible", false);
        compare(child(screen, "actionButton").text, "Retry");
    }

    function test_dismissRequestClosesEitherWay() {
        const screen = makeScreen();
        const closes = spy(screen, "closeRequested");
        screen.viewModel.dismissRequested = true;
        compare(closes.count, 1);
        screen.viewModel.dismissRequested = false;
        compare(closes.count, 2);
    }

    function test_doneRunsTheDoneAction() {
        const screen = makeScreen();
        const dones = spy(screen, "doneRequested");
        screen.viewModel.isProcessDone = true;
        mouseClick(child(screen, "actionButton"));
        compare(dones.count, 1);
    }

    function test_longTextsWrap() {
        const screen = makeScreen();
        const subtitle = child(screen, "subtitleLabel");
        const oneLine = subtitle.height;
        screen.viewModel.subtitle = "A very long line that says a great deal about what happens "
                                    + "to the file while it is being worked on, and then more.";
        verify(subtitle.lineCount > 1);
        verify(subtitle.height > oneLine);
    }
}
