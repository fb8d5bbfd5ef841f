import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import Tarnwick

// The settings page, pushed by the home screen: the account card over two
// sections of rows, the about page, the sign-in sheet, and the account
// alerts. "Back" hands the page back to the home screen.
Page {
    id: page

    // The home screen's view model: its flag takes the page away, and its
    // account manager does logout and deletion.
    property QtObject homeViewModel
    readonly property alias viewModel: viewModel
    // The rating dialog and the text cards while they show.
    property Popup ratingDialog: null
    property Popup feedbackCard: null
    property Popup requestFeatureCard: null

    title: qsTr("Settings")

    background: Rectangle {
        color: page.palette.alternateBase
    }

    SettingsViewModel {
        id: viewModel

        homeViewModel: page.homeViewModel
        onShowAboutChanged: {
            if (showAbout) {
                page.StackView.view.push(aboutPage);
            } else if (page.StackView.view && page.StackView.view.currentItem !== page) {
                page.StackView.view.pop(page);
            }
        }
    }

    // Each time the page comes on screen, the first time included.
    StackView.onActivated: viewModel.updateAccountRows()
    Component.onCompleted: viewModel.updateAccountRows()

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            IconButton {
                objectName: "backButton"
                source: "qrc:/QuillfernKit/Ui/qml/icons/back.svg"
                text: qsTr("Back")
                onClicked: {
                    if (page.homeViewModel) {
                        page.homeViewModel.showSettings = false;
                    }
                }
            }
            Label {
                Layout.fillWidth: true
                text: page.title
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            // Keeps the title centred.
            Item {
                Layout.preferredWidth: 40
            }
        }
    }

    Component {
        id: aboutPage

        AboutView {
            onBackRequested: viewModel.showAbout = false
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Rectangle {
            objectName: "accountCard"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 16
            implicitHeight: cardLoader.implicitHeight
            radius: 12
            color: page.palette.base

            Loader {
                id: cardLoader

                width: parent.width
                sourceComponent: viewModel.showsProfileCard ? profileCard : loginCard
            }
        }

        ScrollView {
            id: list

            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                width: list.availableWidth
                spacing: 16

                Repeater {
                    model: [viewModel.majorItems, viewModel.nonMajorItems]

                    // One section: its rows on one rounded background.
                    Rectangle {
                        required property var modelData
                        required property int index

                        objectName: "section" + index
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        implicitHeight: rows.implicitHeight
                        radius: 10
                        color: page.palette.base

                        ColumnLayout {
                            id: rows

                            width: parent.width
                            spacing: 0

                            Repeater {
                                model: modelData

                                ItemRow {
                                    required property var modelData

                                    Layout.fillWidth: true
                                    item: modelData
                                    onHandleItemTap: item => viewModel.handleItemTap(item)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: loginCard

        LoginCardView {
            onLoginTap: viewModel.showSignInDialog = true
        }
    }

    Component {
        id: profileCard

        ProfileCardView {
            imageURL: viewModel.imageURL
            fullName: viewModel.profileFullName
            email: viewModel.profileEmail
        }
    }

    SignInSheet {
        objectName: "signInSheetHost"
        isPresented: viewModel.showSignInDialog
        showContinueWithoutLogin: true
        onHideRequested: viewModel.showSignInDialog = false
        onDismiss: viewModel.refreshAccount()
    }

    // A fresh overlay of the component when its flag rises; the shown one
    // closes when the flag drops. Returns the overlay now showing.
    function followFlag(raised, component, shown) {
        if (raised) {
            const overlay = component.createObject(Overlay.overlay, { "destroyOnClose": true });
            overlay.open();
            return overlay;
        }
        if (shown) {
            shown.close();
        }
        return null;
    }

    Connections {
        target: viewModel

        function onShowRatingDialogChanged() {
            page.ratingDialog = page.followFlag(viewModel.showRatingDialog, ratingDialogComponent,
                                                page.ratingDialog);
        }
        function onShowFeedbackChanged() {
            page.feedbackCard = page.followFlag(viewModel.showFeedback, feedbackCardComponent,
                                                page.feedbackCard);
        }
        function onShowRequestFeatureChanged() {
            page.requestFeatureCard = page.followFlag(viewModel.showRequestFeature,
                                                      requestFeatureCardComponent,
                                                      page.requestFeatureCard);
        }
    }

    Component {
        id: ratingDialogComponent

        NativeStyleRatingDialog {
            onClosed: viewModel.showRatingDialog = false
        }
    }

    Component {
        id: feedbackCardComponent

        UniversalTextEditorView {
            title: "Send Feedback"
            onSubmit: text => viewModel.sendFeedback(text)
            onClosed: viewModel.showFeedback = false
        }
    }

    Component {
        id: requestFeatureCardComponent

        UniversalTextEditorView {
            title: "Request Feature"
            onSubmit: text => viewModel.requestFeature(text)
            onClosed: viewModel.showRequestFeature = false
        }
    }

    // An alert shown while its flag is up; closing it lowers the flag.
    component FlagAlert: AlertDialog {
        id: alert

        property bool shown: false
        signal flagCleared()

        parent: Overlay.overlay
        onShownChanged: shown ? open() : close()
        onClosed: flagCleared()
    }

    component AlertButton: Button {
        Accessible.name: text
        Accessible.onPressAction: clicked()
    }

    FlagAlert {
        objectName: "logoutAlert"
        title: qsTr("Logout Confirmation")
        message: qsTr("Are you sure you want to do logout?")
        shown: viewModel.showLogoutAlert
        onFlagCleared: viewModel.showLogoutAlert = false
        footer: DialogButtonBox {
            AlertButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            AlertButton {
                objectName: "logoutButton"
                text: qsTr("Logout")
                palette.buttonText: "red"
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                onClicked: {
                    viewModel.showLogoutAlert = false;
                    viewModel.logout();
                }
            }
        }
    }

    FlagAlert {
        objectName: "deleteAccountAlert"
        title: qsTr("Delete Account")
        message: qsTr("Are you sure you want to delete your account? This action cannot be undone, and all your data, including your profile, will be permanently lost.")
        shown: viewModel.showDeleteAccountAlert
        onFlagCleared: viewModel.showDeleteAccountAlert = false
        footer: DialogButtonBox {
            AlertButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            AlertButton {
                objectName: "deleteButton"
                text: qsTr("Delete")
                palette.buttonText: "red"
                DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
                onClicked: {
                    viewModel.showDeleteAccountAlert = false;
                    viewModel.deleteAccount();
                }
            }
        }
    }

    FlagAlert {
        objectName: "successAlert"
        title: qsTr("Account Deleted")
        message: qsTr("Your account has been successfully deleted.")
        shown: viewModel.showSuccessAlert
        onFlagCleared: viewModel.showSuccessAlert = false
        footer: DialogButtonBox {
            AlertButton {
                objectName: "okButton"
                text: qsTr("OK")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
    }

    FlagAlert {
        objectName: "failureAlert"
        title: qsTr("Failed to Delete")
        message: qsTr("We were unable to delete your account. Please try again.")
        shown: viewModel.showFailureAlert
        onFlagCleared: viewModel.showFailureAlert = false
        footer: DialogButtonBox {
            AlertButton {
                objectName: "okButton"
                text: qsTr("OK")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
    }
}
