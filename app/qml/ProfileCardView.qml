import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Server
import Tarnwick

// The account card of a signed-in user: the avatar, the name and the e-mail
// address. Absent texts are undefined.
Pane {
    id: card

    // The avatar's address; anything but https (or http to this machine)
    // keeps the placeholder.
    property string imageURL
    property var fullName
    property var email

    readonly property bool avatarLoaded: avatar.hasImage

    padding: 16
    background: null

    RowLayout {
        anchors.fill: parent
        spacing: 12

        Item {
            objectName: "avatar"
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44

            // Draws the grey placeholder until a picture has arrived.
            AvatarImage {
                id: avatar

                objectName: "avatarImage"
                anchors.centerIn: parent
                width: parent.width + 2 * shadowRadius
                height: parent.height + 2 * shadowRadius
                source: card.imageURL
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            Label {
                objectName: "profileName"
                Layout.fillWidth: true
                text: card.fullName === undefined || card.fullName === null ? qsTr("Unknown User")
                                                                             : card.fullName
                font.pixelSize: 17
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Accessible.name: text
            }
            Label {
                objectName: "profileEmail"
                Layout.fillWidth: true
                text: card.email === undefined || card.email === null ? qsTr("No email") : card.email
                font.pixelSize: 15
                color: card.palette.placeholderText
                elide: Text.ElideRight
                Accessible.name: text
            }
        }
    }
}
