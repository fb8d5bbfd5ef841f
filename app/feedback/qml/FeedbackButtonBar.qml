import QtQuick
import QtQuick.Layouts

// The "Cancel" / "Submit" bar at the foot of a feedback card: two buttons
// sharing the row under a divider.
ColumnLayout {
    id: bar

    property bool submitEnabled: true

    signal cancel()
    signal submit()

    spacing: 0

    CardDivider {}
    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 30
        Layout.bottomMargin: 8
        spacing: 0

        CardButton {
            objectName: "cancelButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            text: qsTr("Cancel")
            onClicked: bar.cancel()
        }
        Rectangle {
            Layout.fillHeight: true
            implicitWidth: 1
            color: Qt.rgba(0.5, 0.5, 0.5, 0.25)
        }
        CardButton {
            objectName: "submitButton"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            enabled: bar.submitEnabled
            text: qsTr("Submit")
            onClicked: bar.submit()
        }
    }
}
