import QtQuick
import QtQuick.Controls
import QuillfernKit.Ui

// A sheet that rises from the bottom edge over the whole width of the window,
// over every page, with the window dimmed behind it. Its height is a share of
// the window's height; a sheet given a taller share can be pulled up to it by
// its grabber (and pushed back down). Content goes inside as in any Popup.
Popup {
    id: sheet

    // The usual resting height: half the window.
    readonly property real mediumHeightFraction: 0.5
    // The full height of the window; a sheet whose grownHeightFraction is
    // this is pulled up to it by its grabber.
    readonly property real largeHeightFraction: 1.0
    // The share of the window's height the sheet opens at.
    property real heightFraction: mediumHeightFraction
    // The taller share it can grow to; equal to heightFraction: it cannot grow.
    property real grownHeightFraction: heightFraction
    // Whether it rests at the taller height; each showing starts without.
    property bool grown: false
    readonly property bool canGrow: grownHeightFraction > heightFraction
    readonly property real currentHeightFraction: grown && canGrow ? grownHeightFraction
                                                                     : heightFraction
    // The height of the bar a growing sheet is pulled by.
    readonly property real grabberHeight: 5

    // Once per showing, when the sheet has left the screen, however it was
    // closed: close(), Escape, a press outside it, or visible set to false.
    signal dismissed()

    parent: Overlay.overlay
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 0
    height: parent ? Math.round(parent.height * currentHeightFraction) : 0
    topPadding: canGrow ? grabberHeight + 14 : padding
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onAboutToShow: grown = false
    onClosed: sheet.dismissed()
    Component.onCompleted: PopupRegistry.track(sheet)

    background: Rectangle {
        color: sheet.palette.window
        radius: 10

        // Square bottom corners: only the top ones are rounded.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: parent.color
        }
    }

    // The grabber: drag it up to grow the sheet, down to shrink it, or tap it.
    // (Pointer input reaches only the content, not the background.)
    Rectangle {
        objectName: "grabber"
        // Above the content, in the top padding kept for it.
        x: (sheet.availableWidth - width) / 2
        y: 6 - sheet.topPadding
        width: 36
        height: sheet.grabberHeight
        radius: height / 2
        color: sheet.palette.mid
        visible: sheet.canGrow

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Resize")
        Accessible.onPressAction: sheet.grown = !sheet.grown

        MouseArea {
            property real pressY

            // A larger touch area than the bar itself.
            anchors.centerIn: parent
            width: 80
            height: 24
            onPressed: mouse => pressY = mouse.y
            // Less than a drag's distance is a tap, which switches heights;
            // further, the direction of the pull decides.
            onReleased: mouse => {
                const pulled = mouse.y - pressY;
                if (Math.abs(pulled) < Qt.styleHints.startDragDistance) {
                    sheet.grown = !sheet.grown;
                } else {
                    sheet.grown = pulled < 0;
                }
            }
        }
    }
}
