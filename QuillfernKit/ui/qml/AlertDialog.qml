import QtQuick
import QtQuick.Controls
import QuillfernKit.Ui

// An alert: a title, a message and its buttons, tinted like every alert.
Dialog {
    id: alert

    property string message

    anchors.centerIn: Overlay.overlay
    modal: true
    palette.buttonText: AlertAppearance.tintColor

    Component.onCompleted: PopupRegistry.track(alert)

    Label {
        width: Math.min(implicitWidth, 420)
        text: alert.message
        wrapMode: Text.Wrap
    }
}
