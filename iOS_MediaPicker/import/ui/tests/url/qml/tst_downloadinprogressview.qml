import QtQuick
import QtQuick.Controls
import QtTest
import iOS_MediaPicker.Import

// The screen over an engine whose published state the test sets, as the
// download engine publishes it.
TestCase {
    id: testCase

    name: "DownloadInProgressView"
    when: windowShown
    visible: true
    width: 600
    height: 500

    readonly property real megabyte: 1024 * 1024

    Component {
        id: engineComponent

        QtObject {
            property bool isReachable: true
            property bool showCancelAlert: false
            property QtObject uiSnapshot: QtObject {
                property bool hasStarted: false
                property bool totalSizeKnown: false
                property real progress: 0
                property real downloadedSize: 0
                property real totalSize: 0
            }
            property int starts: 0
            property int cancelTaps: 0
            property int confirmedCancels: 0
            property int retries: 0

            function startDownload() { ++starts; }
            function cancelTapped() {
                ++cancelTaps;
                showCancelAlert = true;
            }
            function confirmCancel() {
                ++confirmedCancels;
                showCancelAlert = false;
            }
            function retryDownload() { ++retries; }
        }
    }

    Component {
        id: screenComponent

        DownloadInProgressView {
            anchors.fill: parent
        }
    }

    function makeScreen(snapshot) {
        const engine = createTemporaryObject(engineComponent, testCase);
        for (const key in snapshot) {
            engine.uiSnapshot[key] = snapshot[key];
        }
        const screen = createTemporaryObject(screenComponent, testCase, { viewModel: engine });
        return { engine: engine, screen: screen };
    }

    function test_startsTheDownloadOnceWhenShown() {
        const made = makeScreen({});
        tryCompare(made.engine, "starts", 1);
        wait(0);
        compare(made.engine.starts, 1);
    }

    // Which of the bars, the percentage and the sizes each state shows.
    function test_progressLayouts_data() {
        return [
            { tag: "before the first byte, length announced",
              snapshot: { hasStarted: false, totalSizeKnown: true, progress: 0.5,
                          downloadedSize: 1, totalSize: 2 },
              moving: true, filled: false, downloaded: false, total: false },
            { tag: "length announced",
              snapshot: { hasStarted: true, totalSizeKnown: true, progress: 0.426,
                          downloadedSize: 426000 / megabyte, totalSize: 1000000 / megabyte },
              moving: false, filled: true, downloaded: true, total: true,
              percent: "42%", downloadedText: "0.41MB", totalText: "0.95MB" },
            { tag: "no length",
              snapshot: { hasStarted: true, totalSizeKnown: false, progress: 0,
                          downloadedSize: 3.52, totalSize: 0 },
              moving: true, filled: false, downloaded: true, total: false,
              downloadedText: "3.52MB" },
            { tag: "announced 0 bytes, more sent",
              snapshot: { hasStarted: true, totalSizeKnown: true, progress: Infinity,
                          downloadedSize: 0.5, totalSize: 0 },
              moving: false, filled: true, downloaded: true, total: true,
              percent: "0%", downloadedText: "0.50MB", totalText: "0.00MB" },
        ];
    }

    function test_progressLayouts(data) {
        const screen = makeScreen(data.snapshot).screen;
        compare(screen.title.text, "Downloading your file...");
        compare(screen.movingBar.visible, data.moving);
        compare(screen.filledBar.visible, data.filled);
        compare(screen.percentage.visible, data.filled);
        compare(screen.downloadedSize.visible, data.downloaded);
        compare(screen.totalSize.visible, data.total);
        verify(!screen.offlineLine.visible);
        verify(!screen.retryButton.visible);
        verify(screen.cancelButton.visible);
        if (data.percent !== undefined) {
            compare(screen.percentage.text, data.percent);
        }
        if (data.downloadedText !== undefined) {
            compare(screen.downloadedSize.text, data.downloadedText);
        }
        if (data.totalText !== undefined) {
            compare(screen.totalSize.text, data.totalText);
        }
    }

    function test_theSnapshotRedrawsTheScreen() {
        const made = makeScreen({});
        verify(made.screen.movingBar.visible);
        verify(!made.screen.downloadedSize.visible);
        made.engine.uiSnapshot.hasStarted = true;
        made.engine.uiSnapshot.downloadedSize = 1.5;
        verify(made.screen.downloadedSize.visible);
        compare(made.screen.downloadedSize.text, "1.50MB");
        made.engine.uiSnapshot.totalSizeKnown = true;
        made.engine.uiSnapshot.totalSize = 3;
        made.engine.uiSnapshot.progress = 0.5;
        verify(!made.screen.movingBar.visible);
        compare(made.screen.percentage.text, "50%");
    }

    function test_offlineShowsTheRedLineAndRetry() {
        const made = makeScreen({ hasStarted: true, totalSizeKnown: true, progress: 0.3 });
        const screen = made.screen;
        made.engine.isReachable = false;
        compare(screen.title.text, "Download Failed");
        compare(screen.title.Accessible.name, "Download Failed");
        verify(screen.offlineLine.visible);
        compare(screen.offlineLine.text, "No Internet connection. Please try again.");
        compare(screen.offlineLine.color, Qt.color("red"));
        verify(!screen.movingBar.visible);
        verify(!screen.filledBar.visible);
        verify(!screen.percentage.visible);
        verify(screen.retryButton.visible);
        compare(screen.retryButton.text, "Retry");
        compare(screen.retryButton.font.weight, Font.DemiBold);
        verify(screen.buttonDivider.visible);
        compare(screen.buttonDivider.height, 30);
        mouseClick(screen.retryButton);
        compare(made.engine.retries, 1);

        made.engine.isReachable = true;
        compare(screen.title.text, "Downloading your file...");
        verify(!screen.retryButton.visible);
        verify(!screen.buttonDivider.visible);
        verify(!screen.offlineLine.visible);
    }

    function test_cancelAsksFirst() {
        const made = makeScreen({});
        const screen = made.screen;
        compare(screen.cancelButton.text, "Cancel");
        compare(screen.cancelButton.Accessible.name, "Cancel");
        mouseClick(screen.cancelButton);
        compare(made.engine.cancelTaps, 1);
        tryCompare(screen.cancelAlert, "opened", true);
        compare(screen.cancelAlert.title, "Are you sure you want to cancel?");
        const buttons = screen.cancelAlert.footer;
        const no = findButton(buttons, "No");
        const yes = findButton(buttons, "Yes");
        verify(no && yes);

        mouseClick(no);
        tryCompare(screen.cancelAlert, "visible", false);
        compare(made.engine.showCancelAlert, false);
        compare(made.engine.confirmedCancels, 0);

        mouseClick(screen.cancelButton);
        tryCompare(screen.cancelAlert, "opened", true);
        mouseClick(findButton(buttons, "Yes"));
        tryCompare(screen.cancelAlert, "visible", false);
        compare(made.engine.confirmedCancels, 1);
    }

    function findButton(box, text) {
        for (let i = 0; i < box.contentChildren.length; ++i) {
            const button = box.contentChildren[i];
            if (button.text === text) {
                return button;
            }
        }
        return null;
    }
}
