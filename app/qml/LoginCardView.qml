import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarnwick

// The account card while nobody is signed in: an invitation and "Log In".
Pane {
    id: card

    signal loginTap()

    padding: 16
    background: null

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            objectName: "loginTitle"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("You're not logged in")
            font.bold: true
            font.pixelSize: 17
            Accessible.name: text
        }
        Label {
            objectName: "loginInvitation"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Log in to see your profile here.")
            font.pixelSize: 15
            color: "gray"
            Accessible.name: text
        }
        Button {
            id: loginButton

            objectName: "loginButton"
            Layout.fillWidth: true
            padding: 12
            text: qsTr("Log In")
            Accessible.name: text
            Accessible.onPressAction: loginButton.clicked()
            onClicked: card.loginTap()

            contentItem: Label {
                text: loginButton.text
                color: "white"
                horizontalAlignment: Text.AlignHCenter
            }
            background: Rectangle {
                radius: 12
                color: loginButton.down ? Qt.darker(AppColors.appPrimary, 1.15) : AppColors.appPrimary
            }
        }
    }
}
