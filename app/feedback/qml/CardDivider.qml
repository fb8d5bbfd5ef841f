import QtQuick
import QtQuick.Layouts

// The line between the parts of a feedback card.
Rectangle {
    Layout.fillWidth: true
    Layout.topMargin: 2
    Layout.bottomMargin: 2
    implicitHeight: 2
    color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
}
