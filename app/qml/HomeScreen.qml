import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Server
import QuillfernKit.Result
import Tarnwick

// The Home tab: the title with the settings button, the separation demo
// card and the two feature cards. Everything it presents follows the view
// model's flags: the import cover, the alert, the sign-in sheet, the
// profile cover (over every page) and the pages it pushes onto the window's
// stack (settings, the two result screens), popped again when their flag
// clears.
Item {
    id: home

    // The window's navigation stack, which the pushed pages go onto.
    property StackView navigationStack
    readonly property alias viewModel: viewModel
    // The import cover, made the first time it is shown: the picker's and
    // the result screens' modules load then.
    property Popup importCover: null
    property alias alert: alert
    property alias signInSheet: signInSheet
    property alias profileCover: profileCover

    // The pages pushed while the view model's flags are true, by URL: the
    // result screens' modules load only when one is first shown.
    property url settingsPageSource: Qt.resolvedUrl("SettingsView.qml")
    property url separationPageSource: Qt.resolvedUrl("SeparationResultPage.qml")
    property url noiseReductionPageSource: Qt.resolvedUrl("NoiseReductionResultPage.qml")
    property Item settingsPage: null
    property Item separationPage: null
    property Item noiseReductionPage: null

    // Pushes the page made from the source, unless one is already up.
    function present(page, component, properties) {
        if (page || !navigationStack) {
            return page;
        }
        return navigationStack.push(component, properties);
    }

    // Pushes a result page for the picked file, unless one is already up;
    // the page follows later picks and asks to leave through onBack.
    function presentResult(page, source, pickedPath, onBack) {
        if (page) {
            return page;
        }
        const pushed = present(null, source, { filePath: pickedPath(), homeViewModel: viewModel });
        if (!pushed) {
            return null;
        }
        pushed.filePath = Qt.binding(pickedPath);
        pushed.backRequested.connect(onBack);
        return pushed;
    }

    function showImportCover() {
        if (!importCover) {
            importCover = Qt.createComponent("FileImportView.qml").createObject(
                        home, { homeViewModel: viewModel });
        }
        importCover.open();
    }

    // Pops the page and every page above it.
    function dismiss(page) {
        if (!page || !navigationStack || page.StackView.index < 0) {
            return;
        }
        navigationStack.pop(navigationStack.get(page.StackView.index - 1));
    }

    HomeScreenViewModel {
        id: viewModel

        onShowSettingsChanged: {
            if (showSettings) {
                home.settingsPage = home.present(home.settingsPage, home.settingsPageSource,
                                                 { homeViewModel: viewModel });
            } else {
                home.dismiss(home.settingsPage);
                home.settingsPage = null;
                viewModel.refreshLoginState();
            }
        }
        onShowCompareScreen_QFChanged: {
            if (showCompareScreen_QF) {
                home.separationPage = home.presentResult(home.separationPage,
                                                         home.separationPageSource,
                                                         () => viewModel.filePath_QF,
                                                         () => viewModel.showCompareScreen_QF = false);
            } else {
                home.dismiss(home.separationPage);
                home.separationPage = null;
            }
        }
        onShowCompareScreen_NRChanged: {
            if (showCompareScreen_NR) {
                home.noiseReductionPage = home.presentResult(home.noiseReductionPage,
                                                             home.noiseReductionPageSource,
                                                             () => viewModel.filePath_NR,
                                                             () => viewModel.showCompareScreen_NR = false);
            } else {
                home.dismiss(home.noiseReductionPage);
                home.noiseReductionPage = null;
            }
        }
        onShowPickerOptionSheetChanged: {
            if (showPickerOptionSheet) {
                home.showImportCover();
            } else if (home.importCover) {
                home.importCover.close();
            }
        }
        onShowAlertViewChanged: {
            if (showAlertView) {
                alert.open();
            }
        }
        onShowProfileDialogChanged: {
            if (showProfileDialog) {
                profileCover.open();
            } else {
                profileCover.close();
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 20

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 24
            spacing: 16

            Label {
                objectName: "homeTitle"
                text: qsTr("Tarnwick")
                font.bold: true
                font.pixelSize: 28
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
                Accessible.name: text
            }

            Item {
                Layout.fillWidth: true
            }

            IconButton {
                objectName: "settingsButton"
                source: "qrc:/QuillfernKit/Ui/qml/icons/settings.svg"
                text: qsTr("Settings")
                tint: Qt.alpha(palette.windowText, 0.8)
                padding: 5
                onClicked: viewModel.showSettings = true
            }
        }

        // The demo card plays through a media player, made once the media
        // back end is set up so that making it never holds up the window.
        Loader {
            Layout.fillWidth: true
            Layout.topMargin: 20
            active: MediaBackendState.ready
            sourceComponent: DemoCardView {
                objectName: "homeDemoCard"
                viewModel: TWKDemoCardViewModel {}
                primaryColor: Qt.rgba(254 / 255, 157 / 255, 0, 1)
                textPrimaryColor: palette.windowText
                textSecondaryColor: palette.placeholderText
                backgroundColor: palette.alternateBase
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            spacing: 30

            FeatureCard {
                objectName: "separationCard"
                Layout.fillWidth: true
                text: qsTr("Split Music & Vocal")
                symbol: "music.note.list"
                topColor: Qt.rgba(1.0, 0.37, 0.35, 1)
                bottomColor: Qt.rgba(1.0, 0.17, 0.40, 1)
                onClicked: {
                    viewModel.selectedFeature = FeatureType.QUILLFERN;
                    viewModel.showPickerOptionSheet = true;
                }
            }

            FeatureCard {
                objectName: "noiseReductionCard"
                Layout.fillWidth: true
                text: qsTr("Remove Noise")
                symbol: "waveform"
                topColor: Qt.rgba(1.0, 87 / 255, 91 / 255, 1)
                bottomColor: topColor
                onClicked: {
                    viewModel.selectedFeature = FeatureType.NOISE_REDUCER;
                    viewModel.showPickerOptionSheet = true;
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    AlertDialog {
        id: alert

        title: viewModel.alertTitle
        message: viewModel.alertMessage
        standardButtons: Dialog.Ok
        onClosed: viewModel.showAlertView = false
    }

    SignInSheet {
        id: signInSheet

        isPresented: viewModel.showSignInDialog
        showContinueWithoutLogin: false
        onHideRequested: viewModel.showSignInDialog = false
        onDismiss: viewModel.refreshLoginState()
    }

    // The profile dialog over the dimmed window, above every pushed page.
    // Only the dialog's own actions close it.
    Popup {
        id: profileCover

        objectName: "profileCover"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        dim: false
        closePolicy: Popup.NoAutoClose

        Component.onCompleted: PopupRegistry.track(profileCover)
        // Closed from elsewhere (the open-popup registry): the flag follows.
        onClosed: viewModel.showProfileDialog = false

        background: Rectangle {
            color: Qt.rgba(0, 0, 0, 0.4)
        }

        // A fresh dialog for each showing reads the account as it is now.
        Loader {
            objectName: "profileDialogLoader"
            anchors.centerIn: parent
            active: profileCover.visible
            sourceComponent: ProfileDialog {
                delegate: viewModel
                refreshModel: viewModel.refreshModel
                tintColor: AppColors.appPrimary
            }
        }
    }
}
