import QtQuick
import QtTest
import QuillfernKit.Result

// Needs a real display (Xvfb): offscreen, the picture never reaches the view.
TestCase {
    id: testCase

    name: "VideoSeek"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component {
        id: previewComponent

        QuillfernPreviewView {
            width: testCase.width
            height: testCase.height
        }
    }

    function test_thirtyStepSeekDragKeepsOneSeekInFlightAndEndsAtTheLastTarget() {
        const factory = fixture.makeHdVideoFactory();
        const preview = createTemporaryObject(previewComponent, testCase,
                                              { factory: factory, isVideo: true });
        factory.setupPreview();
        tryVerify(() => preview.mixer.fileDuration > 0, 10000);
        tryVerify(() => preview.playerVM.player.seekable, 10000);
        const video = findChild(preview, "videoOutput");
        compare(preview.playerVM.player.videoOutput, video);

        const seekBar = findChild(preview, "seekSlider");
        const y = seekBar.height / 2;
        let x = seekBar.width * 0.1;
        mousePress(seekBar, x, y);
        for (let step = 0; step < 30; ++step) {
            x += seekBar.width * 0.02;
            mouseMove(seekBar, x, y);
            // One step per frame of a 60 Hz display.
            wait(16);
            verify(preview.playerVM.seeksInFlight <= 1);
        }
        const target = preview.mixer.currentDuration;
        verify(target > 0.6 * preview.mixer.fileDuration * 0.99);
        tryVerify(() => preview.playerVM.seeksInFlight === 0, 10000);
        compare(preview.playerVM.maxSeeksInFlight, 1);
        verify(preview.playerVM.seeksSent >= 2);
        verify(preview.playerVM.seeksSent <= 31, preview.playerVM.seeksSent);
        fuzzyCompare(preview.playerVM.player.position, target, 100);
        fuzzyCompare(preview.mixer.currentDuration, target, 1);
        verify(!preview.isPlaying);
        // The picture of the last target reached the view.
        tryVerify(() => video.sourceRect.width === 1280, 5000);

        mouseRelease(seekBar, x, y);
        verify(preview.isPlaying);
        preview.togglePlayPause();
    }

    // The back end's renderer gives up starting its picture when the GUI
    // thread does not answer within a second, as when the window draws its
    // first frame on a busy machine.
    function test_aVideoLoadedWhileTheWindowIsHeldStillShowsItsPicture() {
        const factory = fixture.makeHdVideoFactory();
        const preview = createTemporaryObject(previewComponent, testCase,
                                              { factory: factory, isVideo: true });
        factory.setupPreview();
        wait(0);
        fixture.holdGuiThread(2500);
        const video = findChild(preview, "videoOutput");
        tryVerify(() => video.sourceRect.width === 1280, 10000);
        compare(preview.playerVM.playerState, PlayerState.PlayerState.pause);
        compare(preview.playerVM.currentTime, 0);
    }
}
