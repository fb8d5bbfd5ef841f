import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Separation

TestCase {
    id: testCase

    name: "LoadingView"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: coveredComponent

        Item {
            property alias button: button
            property alias overlay: overlay
            property int clicks: 0

            width: testCase.width
            height: testCase.height

            Button {
                id: button

                anchors.fill: parent
                text: "Beneath"
                onClicked: parent.clicks += 1
            }

            LoadingView {
                id: overlay

                anchors.fill: parent
                loaderTitle: "Loading... Please wait"
            }
        }
    }

    function test_hiddenOverlayLeavesTheContentUsable() {
        const covered = createTemporaryObject(coveredComponent, testCase);
        verify(!covered.overlay.visible);
        mouseClick(covered.button);
        compare(covered.clicks, 1);
    }

    function test_shownOverlayTakesEveryClick() {
        const covered = createTemporaryObject(coveredComponent, testCase);
        covered.overlay.showLoader = true;
        verify(covered.overlay.visible);
        compare(findChild(covered.overlay, "loadingTitle").text, "Loading... Please wait");
        for (const point of [[5, 5], [200, 150], [395, 295]]) {
            mouseClick(covered, point[0], point[1]);
            mouseClick(covered, point[0], point[1], Qt.RightButton);
        }
        compare(covered.clicks, 0);
        covered.overlay.showLoader = false;
        mouseClick(covered.button);
        compare(covered.clicks, 1);
    }

    function test_longTitleWrapsWithinTheWidth() {
        const covered = createTemporaryObject(coveredComponent, testCase);
        covered.overlay.showLoader = true;
        covered.overlay.loaderTitle = "Preparing the files for you, this can take a little "
                                      + "while on a large input, please wait a moment longer";
        const card = findChild(covered.overlay, "loadingCard");
        verify(card.width <= covered.width - 40);
        verify(findChild(covered.overlay, "loadingTitle").lineCount > 1);
    }
}
