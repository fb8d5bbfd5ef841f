import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Server

// The account card. Signed in: the avatar, name and e-mail address and a menu
// to delete the account or log out, each behind a confirmation. As a guest:
// the buttons that link the account. It changes nothing itself: every action
// goes to `delegate` (a C++ ProfileDialogDelegate), and it never hides
// itself; its host shows it (over a dimmed window) and closes it.
Pane {
    id: card

    // The QObject implementing ProfileDialogDelegate.
    property alias delegate: profile.delegate
    // Each change of its trigger makes the card read the account again.
    property alias refreshModel: profile.refreshModel
    property alias tintColor: profile.tintColor
    readonly property alias model: profile

    padding: 24
    implicitWidth: Math.max(280, Math.min(300, contentColumn.implicitWidth)) + leftPadding
                   + rightPadding
    background: Rectangle {
        color: card.palette.base
        radius: 24
    }

    ProfileDialogModel {
        id: profile
    }

    ColumnLayout {
        id: contentColumn

        anchors.fill: parent
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            Item {
                Layout.fillWidth: true
            }
            IconButton {
                objectName: "closeButton"
                source: "icons/close-circle.svg"
                tint: "transparent"
                size: 20
                text: qsTr("Close")
                onClicked: profile.dismiss()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            radius: 1
            color: Qt.rgba(0.5, 0.5, 0.5, 0.2)
        }

        RowLayout {
            objectName: "signedInSection"
            Layout.fillWidth: true
            visible: profile.isSignedIn

            Item {
                implicitWidth: 48
                implicitHeight: 48

                AvatarImage {
                    objectName: "avatar"
                    anchors.centerIn: parent
                    width: 48 + 2 * shadowRadius
                    height: width
                    source: profile.avatarURL
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Profile picture")
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    objectName: "nameLabel"
                    Layout.fillWidth: true
                    text: profile.userName
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    Accessible.name: text
                }
                Label {
                    objectName: "emailLabel"
                    Layout.fillWidth: true
                    text: profile.email
                    font.pixelSize: 15
                    color: "gray"
                    elide: Text.ElideRight
                    Accessible.name: text
                }
            }

            IconButton {
                id: menuButton

                objectName: "accountMenuButton"
                source: "icons/account-menu.svg"
                size: 16
                padding: 8
                text: qsTr("Account menu")
                onClicked: accountMenu.popup(menuButton, 0, menuButton.height)
            }
        }

        ColumnLayout {
            objectName: "guestSection"
            Layout.fillWidth: true
            spacing: 8
            visible: !profile.isSignedIn

            Label {
                bottomPadding: 8
                text: qsTr("Link Account")
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: "gray"
                Accessible.name: text
            }
            ProviderButton {
                objectName: "appleButton"
                Layout.fillWidth: true
                visible: profile.isSignInWithAppleAvailable
                text: qsTr("Sign in with Apple")
                plateColor: "black"
                textColor: "white"
                outlineWidth: 0
                onClicked: profile.signInWithApple()
            }
            ProviderButton {
                objectName: "googleButton"
                Layout.fillWidth: true
                iconSource: "icons/google-icon.svg"
                text: qsTr("Sign In with Google")
                onClicked: profile.linkGoogleAccount()
            }
        }
    }

    Menu {
        id: accountMenu

        objectName: "accountMenu"

        MenuItem {
            objectName: "deleteAccountItem"
            text: qsTr("Delete Account")
            palette.windowText: "red"
            palette.text: "red"
            Accessible.name: text
            onTriggered: deleteAlert.open()
        }
        MenuItem {
            objectName: "logoutItem"
            text: qsTr("Logout")
            palette.windowText: "orange"
            palette.text: "orange"
            Accessible.name: text
            onTriggered: logoutAlert.open()
        }
    }

    ConfirmationAlert {
        id: deleteAlert

        objectName: "deleteAccountAlert"
        title: qsTr("Delete Account")
        message: qsTr("Are you sure you want to delete your account? This action is irreversible and all your data, including your profile, will be lost.")
        confirmText: "Delete"
        onConfirmed: profile.deleteAccount()
    }

    ConfirmationAlert {
        id: logoutAlert

        objectName: "logoutAlert"
        title: qsTr("Logout Confirmation")
        message: qsTr("Are you sure you want to logout? It will reset your current progress.")
        confirmText: "Logout"
        onConfirmed: profile.logout()
    }
}
