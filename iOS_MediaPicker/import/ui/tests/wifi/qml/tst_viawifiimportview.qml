import QtQuick
import QtQuick.Controls
import QtTest
import iOS_MediaPicker.Import
import WiFiTestSupport

TestCase {
    id: testCase

    name: "ViaWiFiImportView"
    when: windowShown
    visible: true
    width: 420
    height: 900

    Component {
        id: screenComponent

        ViaWiFiImportView {
            width: testCase.width
            height: testCase.height
            allowedTypes: ["mp3", "mov"]
            bindAddress: "127.0.0.1"
        }
    }

    SignalSpy {
        id: receivedSpy

        signalName: "fileReceived"
    }

    SignalSpy {
        id: closedSpy

        signalName: "closed"
    }

    function makeScreen(properties) {
        const folder = Uploader.newFolder();
        const screen = createTemporaryObject(screenComponent, testCase,
                                             Object.assign({ receivedFolder: folder }, properties));
        verify(screen, "the screen is made");
        receivedSpy.clear();
        receivedSpy.target = screen;
        closedSpy.clear();
        closedSpy.target = screen;
        return screen;
    }

    function item(screen, name) {
        const found = findChild(screen, name);
        verify(found, name + " exists");
        return found;
    }

    function visibleTexts(root) {
        let texts = [];
        for (let i = 0; i < root.children.length; ++i) {
            const child = root.children[i];
            if (!child.visible) {
                continue;
            }
            if (child instanceof Label || child instanceof Button) {
                texts.push(child.text);
            }
            texts = texts.concat(visibleTexts(child));
        }
        return texts;
    }

    function statusOf(screen, row) {
        const model = screen.viewModel.arrivals;
        return model.data(model.index(row, 0), Qt.UserRole + 2);
    }

    // Three uploads: one.mp3 complete, two.mov dropped mid-body, three.MP3 complete.
    function receiveThree(screen) {
        const address = screen.viewModel.address;
        const pin = screen.viewModel.pin;
        compare(Uploader.upload(address, pin, "one.mp3", "first"), 200);
        Uploader.uploadAndDrop(address, pin, "two.mov", 100000);
        tryVerify(() => screen.viewModel.arrivals.count === 2
                  && statusOf(screen, 1) === WiFiArrivalListModel.Failed, 10000);
        compare(Uploader.upload(address, pin, "three.MP3", "third"), 200);
        tryVerify(() => screen.viewModel.arrivals.count === 3
                  && statusOf(screen, 2) === WiFiArrivalListModel.Complete, 5000);
    }

    function test_preparingShowsItsTextsWhileTheServerStarts() {
        const screen = makeScreen({ visible: false });
        let seen = null;
        const record = () => {
            if (screen.viewModel.phase === WiFiImporterViewModel.Preparing && seen === null) {
                seen = {
                    shown: item(screen, "preparingState").visible,
                    texts: visibleTexts(item(screen, "preparingState")),
                    title: item(screen, "titleLabel").text
                };
            }
        };
        screen.viewModel.phaseChanged.connect(record);
        screen.visible = true;
        screen.viewModel.phaseChanged.disconnect(record);
        verify(seen !== null, "the server was prepared");
        verify(seen.shown);
        compare(seen.texts, ["Preparing WiFi Server...", "Setting up connection"]);
        compare(seen.title, "Import via WiFi");
        verify(!item(screen, "preparingState").visible, "gone once the server waits");
    }

    function test_waitingShowsTheAddressQrCodeAndPin() {
        const screen = makeScreen({});
        compare(screen.viewModel.phase, WiFiImporterViewModel.Waiting);
        compare(item(screen, "titleLabel").text, "Import via WiFi");
        const address = screen.viewModel.address;
        verify(/^http:\/\/127\.0\.0\.1:\d+\/$/.test(address), address);
        verify(/^\d{4}$/.test(screen.viewModel.pin), "a four-digit PIN");
        compare(visibleTexts(item(screen, "connectionInfo")), [
            "Waiting for incoming files...",
            "Keep this screen open while transferring files.",
            address,
            "Open this link in your device’s browser to send files.",
            "PIN",
            screen.viewModel.pin,
            "Enter this PIN when your browser asks for credentials.",
            "Files are sent over your local WiFi without encryption — only use a network you trust."
        ]);
        verify(!item(screen, "receivingState").visible);
        verify(!item(screen, "failedState").visible);
        compare(item(screen, "qrCode").Accessible.name, address);
    }

    function test_theQrCodeIsDrawn() {
        const screen = makeScreen({});
        const qr = item(screen, "qrCode");
        verify(qr.hasImage);
        verify(qr.width > 0 && qr.height > 0);
        waitForRendering(qr);
        // The whole screen as shown, read at the code's place on it.
        const shown = grabImage(testCase);
        const at = qr.mapToItem(testCase, 0, 0);
        const pixel = (x, y) => String(shown.pixel(at.x + x, at.y + y));
        const white = String(Qt.rgba(1, 1, 1, 1));
        const black = String(Qt.rgba(0, 0, 0, 1));
        // Down the diagonal: the white quiet zone, then the finder pattern's black corner.
        let edge = 0;
        while (edge < qr.width && pixel(edge, edge) === white) {
            ++edge;
        }
        verify(edge > 4, "a quiet zone around the code");
        verify(edge < qr.width / 4, "the code fills the item");
        compare(pixel(edge, edge), black);
        compare(pixel(qr.width - 1 - edge, edge), black, "top-right finder");
        compare(pixel(edge, qr.height - 1 - edge), black, "bottom-left finder");
        compare(pixel(qr.width - 2, qr.height - 2), white);
    }

    function test_copyingTheAddress() {
        const screen = makeScreen({});
        const button = item(screen, "addressButton");
        verify(!item(screen, "copiedLabel").visible);
        mouseClick(button);
        verify(item(screen, "copiedLabel").visible);
        compare(item(screen, "copiedLabel").text, "URL copied");
        compare(Uploader.clipboardText(), screen.viewModel.address);
    }

    function test_aFailedStartOffersTryAgain() {
        const screen = makeScreen({ bindAddress: "192.0.2.1" });
        compare(screen.viewModel.phase, WiFiImporterViewModel.Failed);
        compare(visibleTexts(item(screen, "failedState")),
                ["Server failed to start. Make sure you are connected to WiFi.", "Try Again"]);
        verify(!item(screen, "connectedState").visible);
        verify(!item(screen, "preparingState").visible);

        screen.bindAddress = "127.0.0.1";
        mouseClick(item(screen, "tryAgainButton"));
        compare(screen.viewModel.phase, WiFiImporterViewModel.Waiting);
        verify(!item(screen, "failedState").visible);
        verify(item(screen, "qrCode").visible);
    }

    function test_onlyCompleteFilesCanBeSelected() {
        const screen = makeScreen({});
        const address = screen.viewModel.address;
        verify(Uploader.holdPartialUpload(address, screen.viewModel.pin, "held.mov", 200000));
        tryCompare(screen.viewModel.arrivals, "count", 1, 5000);
        compare(screen.viewModel.phase, WiFiImporterViewModel.Receiving);
        compare(item(screen, "titleLabel").text, "Select Items");
        verify(item(screen, "receivingLabel").visible);
        compare(item(screen, "receivingLabel").text, "Receiving Files");
        verify(!item(screen, "connectionInfo").visible, "connection info hidden while receiving");

        const receiving = item(screen, "arrival0");
        compare(receiving.text, "held.mov");
        verify(!receiving.enabled, "a file still arriving");
        mouseClick(receiving);
        compare(screen.viewModel.arrivals.selectedCount, 0);

        Uploader.releaseHeldUploads();
        tryVerify(() => statusOf(screen, 0) === WiFiArrivalListModel.Failed, 5000);
        verify(!receiving.enabled, "a dropped file");

        const pin = screen.viewModel.pin;
        compare(Uploader.upload(address, pin, "one.mp3", "first"), 200);
        tryVerify(() => screen.viewModel.arrivals.count === 2
                  && statusOf(screen, 1) === WiFiArrivalListModel.Complete, 5000);
        const complete = item(screen, "arrival1");
        verify(complete.enabled);
        mouseClick(complete);
        verify(complete.checked);
        compare(screen.viewModel.arrivals.selectedCount, 1);
        compare(item(screen, "titleLabel").text, "Import via WiFi");
        mouseClick(complete);
        verify(!complete.checked);
        compare(item(screen, "titleLabel").text, "Select Items");
    }

    function test_theConnectionInfoStaysWhenAskedFor() {
        const screen = makeScreen({ showConnectionInfo: true });
        compare(Uploader.upload(screen.viewModel.address, screen.viewModel.pin, "one.mp3", "x"), 200);
        tryCompare(screen.viewModel, "phase", WiFiImporterViewModel.Receiving, 5000);
        verify(item(screen, "connectionInfo").visible);
        verify(item(screen, "qrCode").visible);
        verify(!item(screen, "waitingLabel").visible);
    }

    function test_importFiles_data() {
        return [
            { tag: "third only", select: [2], expected: ["three.MP3"] },
            { tag: "both, picked last first", select: [2, 0], expected: ["one.mp3", "three.MP3"] }
        ];
    }

    function test_importFiles(data) {
        const screen = makeScreen({});
        const address = screen.viewModel.address;
        const folder = screen.receivedFolder;
        receiveThree(screen);

        const done = item(screen, "doneReceivingButton");
        const importButton = item(screen, "importFilesButton");
        verify(!importButton.visible);
        compare(done.text, "Done Receiving");
        mouseClick(done);
        verify(!done.visible);
        verify(!item(screen, "receivingLabel").visible);
        verify(importButton.visible);
        compare(importButton.text, "Import Files");
        verify(!importButton.enabled, "nothing selected yet");

        for (const row of data.select) {
            mouseClick(item(screen, "arrival" + row));
        }
        verify(importButton.enabled);

        let portClosedAtHandBack = false;
        const check = () => { portClosedAtHandBack = Uploader.portClosed(address); };
        screen.fileReceived.connect(check);
        mouseClick(importButton);
        screen.fileReceived.disconnect(check);

        compare(receivedSpy.count, 1);
        verify(portClosedAtHandBack, "the port closed before the files were handed back");
        const files = receivedSpy.signalArguments[0][0];
        compare(files.length, data.expected.length);
        for (let i = 0; i < files.length; ++i) {
            compare(String(files[i]), "file://" + folder + "/" + data.expected[i]);
        }
        compare(closedSpy.count, 1, "the screen dismisses itself");
        compare(Uploader.filesIn(folder), data.expected, "what was not imported is removed");
    }

    function test_hidingStopsTheServerAndShowingStartsANewOne() {
        const screen = makeScreen({});
        const first = screen.viewModel.address;
        compare(Uploader.upload(first, screen.viewModel.pin, "one.mp3", "first"), 200);
        tryCompare(screen.viewModel.arrivals, "count", 1, 5000);
        mouseClick(item(screen, "doneReceivingButton"));
        verify(item(screen, "importFilesButton").visible);

        screen.visible = false;
        verify(Uploader.portClosed(first));
        compare(screen.viewModel.phase, WiFiImporterViewModel.Idle);
        compare(Uploader.filesIn(screen.receivedFolder), []);
        compare(receivedSpy.count, 0);

        screen.visible = true;
        compare(screen.viewModel.phase, WiFiImporterViewModel.Waiting);
        verify(!Uploader.portClosed(screen.viewModel.address));
        compare(screen.viewModel.arrivals.count, 0);
        compare(Uploader.upload(screen.viewModel.address, screen.viewModel.pin, "two.mp3", "x"), 200);
        tryCompare(screen.viewModel, "phase", WiFiImporterViewModel.Receiving, 5000);
        verify(item(screen, "doneReceivingButton").visible, "a new showing receives afresh");
        verify(!item(screen, "importFilesButton").visible);
    }

    function test_closingHandsNothingBack() {
        const screen = makeScreen({});
        mouseClick(item(screen, "closeButton"));
        compare(closedSpy.count, 1);
        compare(receivedSpy.count, 0);
    }
}
