import QtQuick
import QtQuick.Controls

// A button that shows only an icon. Its text is the action it stands for
// ("Settings", "Close", "Back"): never drawn, it is the button's accessible
// name and its tooltip.
Button {
    id: button

    // The icon, an SVG.
    property url source
    // The icon's width and height.
    property real size: 24
    // The colour the icon is drawn in; "transparent" keeps a coloured icon's own colours.
    property color tint: palette.buttonText

    // As large as the icon and the padding around it, however wide a text button is.
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    display: AbstractButton.IconOnly
    flat: true
    icon.source: button.source
    icon.width: button.size
    icon.height: button.size
    icon.color: button.tint

    Accessible.role: Accessible.Button
    Accessible.name: button.text
    // Pressed from an assistive technology ("Press" over AT-SPI) like a click,
    // whether or not accessibility was on when the button was made.
    Accessible.onPressAction: {
        if (button.enabled) {
            button.clicked();
        }
    }
    ToolTip.text: button.text
    ToolTip.visible: button.hovered && button.text.length > 0
    ToolTip.delay: 600
}
