import QtQuick
import QtQuick.Controls
import Tarnwick

// A button of a feedback card: its label alone, in the accent colour (grey
// while disabled), filling the button's whole width.
AbstractButton {
    id: button

    implicitHeight: 28
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: {
        if (button.enabled) {
            button.clicked();
        }
    }

    contentItem: Label {
        text: button.text
        color: button.enabled ? AppColors.appPrimary : "gray"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        color: button.down ? Qt.rgba(0.5, 0.5, 0.5, 0.15) : "transparent"
    }
}
