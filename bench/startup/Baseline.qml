import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 1100
    height: 720
    visible: true

    Label {
        anchors.centerIn: parent
        text: "Tarnwick"
    }
}
