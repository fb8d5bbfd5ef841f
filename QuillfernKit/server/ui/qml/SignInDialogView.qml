import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Server

// The sign-in dialog's content, for a host to show in a sheet: sign in with
// Google (or Apple, where configured), go on without an account, or close.
// It never closes itself: closeRequested() asks the host to, after "Close",
// "Continue without Login", and a sign-in that finished or that the user
// cancelled in the browser.
Pane {
    id: dialog

    property bool isContinueWithoutLoginEnabled: false
    property string privacyPolicyURL
    property string termsOfUseURL
    // The sheet's heights, as shares of the window's: resting and grown.
    readonly property real heightFraction: isContinueWithoutLoginEnabled ? 0.5 : 0.4
    readonly property real grownHeightFraction: isContinueWithoutLoginEnabled ? 0.6 : 0.5
    readonly property alias viewModel: viewModel

    signal closeRequested()

    // Closes on a later turn, once the control that asked has finished.
    function dismissDialog() {
        Qt.callLater(dialog.close);
    }

    function close() {
        dialog.closeRequested();
    }

    padding: 16
    background: Rectangle {
        color: "transparent"
        radius: 12
    }

    SignInDialogVM {
        id: viewModel

        privacyPolicyURL: dialog.privacyPolicyURL
        termsOfUseURL: dialog.termsOfUseURL
        onShouldDismissChanged: {
            if (shouldDismiss) {
                dialog.dismissDialog();
            }
        }
        onSignInErrorMessageChanged: {
            if (hasSignInError) {
                failureAlert.open();
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
            }
            IconButton {
                objectName: "closeButton"
                source: "icons/close-circle.svg"
                tint: "transparent"
                size: 24
                padding: 4
                text: qsTr("Close")
                onClicked: dialog.dismissDialog()
            }
        }

        Label {
            Layout.fillWidth: true
            topPadding: 20
            bottomPadding: 20
            text: qsTr("Log in to continue")
            font.bold: true
            font.pixelSize: 17
            horizontalAlignment: Text.AlignLeft
            Accessible.name: text
        }

        ProviderButton {
            objectName: "appleButton"
            Layout.fillWidth: true
            visible: viewModel.isSignInWithAppleAvailable
            text: qsTr("Sign in with Apple")
            plateColor: "black"
            textColor: "white"
            outlineWidth: 0
            onClicked: viewModel.signInWithApple()
        }

        ProviderButton {
            objectName: "googleButton"
            Layout.fillWidth: true
            iconSource: "icons/google-icon.svg"
            text: qsTr("Sign in with Google")
            onClicked: viewModel.signInWithGoogle()
        }

        ProviderButton {
            objectName: "continueButton"
            Layout.fillWidth: true
            Layout.topMargin: 16
            visible: dialog.isContinueWithoutLoginEnabled
            text: qsTr("Continue without Login")
            plateColor: "transparent"
            textColor: dialog.palette.windowText
            outlineColor: Qt.alpha(dialog.palette.windowText, 0.5)
            outlineWidth: 2
            onClicked: dialog.dismissDialog()
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8

            Repeater {
                model: [
                    { "name": "privacyPolicyLink", "text": qsTr("Privacy Policy") },
                    { "name": "termsOfUseLink", "text": qsTr("Terms of use") }
                ]

                Button {
                    required property var modelData
                    required property int index

                    objectName: modelData.name
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    flat: true
                    text: modelData.text
                    font.pixelSize: 12
                    Accessible.name: text
                    Accessible.onPressAction: clicked()
                    onClicked: index === 0 ? dialog.viewModel.openPrivacyPolicy()
                                           : dialog.viewModel.openTermsOfUse()
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    AlertDialog {
        id: failureAlert

        objectName: "signInFailedAlert"
        title: qsTr("Sign-in Failed")
        message: viewModel.hasSignInError ? viewModel.signInErrorMessage
                                          : qsTr("Couldn't sign in. Please try again.")
        footer: DialogButtonBox {
            Button {
                objectName: "okButton"
                text: qsTr("Ok")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                Accessible.name: text
                Accessible.onPressAction: clicked()
            }
        }
        onClosed: viewModel.clearSignInError()
    }
}
