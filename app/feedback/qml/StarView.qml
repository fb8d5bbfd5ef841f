import QtQuick
import QtQuick.Controls

// One star of the rating row: filled up to the chosen rating, outlined above
// it. A tap reports the star; the row decides what it means.
AbstractButton {
    id: star

    // The star's place in the row, from 0.
    required property int index
    // The chosen star's index, -1 when none is chosen.
    property int selectedRating: -1
    readonly property bool filled: index <= selectedRating

    objectName: "star" + (index + 1)
    implicitWidth: 20
    implicitHeight: 20
    text: qsTr("Star %1").arg(index + 1)

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: star.clicked()

    contentItem: Image {
        sourceSize: Qt.size(20, 20)
        fillMode: Image.PreserveAspectFit
        source: star.filled ? "icons/star.fill.svg" : "icons/star.svg"
    }
    background: null
}
