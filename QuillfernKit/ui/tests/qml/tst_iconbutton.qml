import QtQuick
import QtQuick.Controls
import QtTest
import QuillfernKit.Ui

TestCase {
    id: testCase

    name: "IconButton"
    when: windowShown
    width: 400
    height: 300

    Component {
        id: buttonComponent

        IconButton {
            text: "Close"
            source: "qrc:/QuillfernKit/Ui/qml/icons/close.svg"
            size: 32
            tint: "#ff0000"
        }
    }

    SignalSpy {
        id: clickedSpy

        signalName: "clicked"
    }

    // The test case itself is not shown: the buttons go straight into the window.
    function shown() {
        return testCase.Window.window.contentItem;
    }

    function test_isAPushButtonNamedForItsAction() {
        const button = createTemporaryObject(buttonComponent, shown());
        compare(button.Accessible.name, "Close");
        compare(button.Accessible.role, Accessible.Button);
        compare(button.display, AbstractButton.IconOnly);
    }

    function test_clickEmitsClickedOnce() {
        const button = createTemporaryObject(buttonComponent, shown());
        clickedSpy.clear();
        clickedSpy.target = button;
        waitForRendering(button);
        mouseClick(button);
        compare(clickedSpy.count, 1);
    }

    function test_drawsOnlyItsIconInTheTintAtItsSize() {
        const button = createTemporaryObject(buttonComponent, shown());
        verify(button.implicitWidth >= 32 && button.implicitHeight >= 32);
        waitForRendering(button);
        const image = grabImage(button);
        let tinted = 0;
        for (let x = 0; x < image.width; ++x) {
            for (let y = 0; y < image.height; ++y) {
                const pixel = image.pixel(x, y);
                if (pixel.r > 0.8 && pixel.g < 0.3 && pixel.b < 0.3) {
                    ++tinted;
                }
            }
        }
        // The cross's two strokes, not a few stray pixels and not a filled box.
        verify(tinted > 40, "tinted pixels: " + tinted);
        verify(tinted < 32 * 32 / 2, "tinted pixels: " + tinted);
    }

    function test_buttonWithoutTextShowsNoToolTip() {
        const button = createTemporaryObject(buttonComponent, shown(), { text: "" });
        mouseMove(button, button.width / 2, button.height / 2);
        verify(!button.ToolTip.visible);
    }
}
