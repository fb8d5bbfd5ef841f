import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A waiting overlay for a short operation: darkens what it covers, takes
// every click and wheel turn over its whole area and shows a spinner with a
// line on a small card. Drawn exactly while showLoader is true; never writes
// either value. Its owner lays it over the content.
Rectangle {
    id: overlay

    property bool showLoader: false
    property string loaderTitle

    visible: showLoader
    color: Qt.rgba(0, 0, 0, 0.4)

    // Nothing beneath is reachable while the overlay shows.
    MouseArea {
        objectName: "clickBlocker"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        objectName: "loadingCard"
        anchors.centerIn: parent
        width: Math.min(content.implicitWidth + 32, overlay.width - 40)
        height: content.implicitHeight + 32
        radius: 10
        color: Qt.alpha(palette.window, 0.9)
        border.color: Qt.rgba(0, 0, 0, 0.33)
        border.width: 1

        ColumnLayout {
            id: content

            anchors.fill: parent
            anchors.margins: 16
            spacing: 8

            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                running: overlay.visible
                Accessible.name: overlay.loaderTitle
            }

            Label {
                objectName: "loadingTitle"
                Layout.fillWidth: true
                Layout.maximumWidth: overlay.width - 72
                text: overlay.loaderTitle
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.name: text
            }
        }
    }
}
