import QtQuick
import QtQuick.Controls

// One star of a rating row, for the feedback sheet and the rating dialog:
// drawn yellow while its value is at most the chosen rating, faint
// otherwise. A click reports the star's value through clicked().
AbstractButton {
    id: star

    // The rating this star stands for, 1 for the first.
    property int value: 1
    // The rating chosen so far; 0 when none.
    property int rating: 0
    readonly property bool filled: value <= rating
    property real starSize: 32

    padding: 4
    implicitWidth: starSize + leftPadding + rightPadding
    implicitHeight: starSize + topPadding + bottomPadding
    focusPolicy: Qt.TabFocus

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Star %1").arg(value)

    contentItem: Text {
        objectName: "starGlyph"
        text: "\u2605"
        textFormat: Text.PlainText
        font.pixelSize: star.starSize
        fontSizeMode: Text.Fit
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: star.filled ? "#ffcc00"
                           : Qt.rgba(star.palette.windowText.r, star.palette.windowText.g,
                                     star.palette.windowText.b, 0.1)
    }
    background: null
}
