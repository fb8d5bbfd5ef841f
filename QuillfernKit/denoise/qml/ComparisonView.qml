import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import QuillfernKit.Ui
import QuillfernKit.Separation
import QuillfernKit.Result
import QuillfernKit.Denoise

// The noise-reduction result screen, a page of the window's navigation
// stack: the "Preview" choice between the picked file and the denoised
// sound, the job's progress screen until the chosen preview is there, then
// the comparison: player, controls, the volume panel and the save buttons.
Page {
    id: page

    required property DenoiseScreenFactory factory
    readonly property ComparisonViewModel comparisonViewModel: factory ? factory.viewModel : null
    readonly property PlayerViewModel playerVM: comparisonViewModel ? comparisonViewModel.playerVM : null
    // The raw values of the preview modes.
    readonly property int modeOriginal: 0
    readonly property int modeDenoised: 2
    readonly property bool isOriginal: comparisonViewModel !== null
                                       && comparisonViewModel.selectedMode === modeOriginal
    readonly property bool volumeEnabled: !isOriginal && comparisonViewModel !== null
                                          && !comparisonViewModel.disableVolumeAdjustment
    readonly property bool isPlaying: playerVM !== null
                                      && playerVM.playerState === PlayerState.PlayerState.play
    readonly property bool isDark: palette.window.hslLightness < 0.5
    // The export result screen pushed while the view model asks for it.
    property Component exportPageComponent: exportScreen
    property Item exportPage: null
    readonly property alias volumeAlert: volumeAlert
    readonly property alias comparison: comparisonLoader

    // "Back": the page is to leave the stack.
    signal dismissRequested()

    // The progress screen's Retry, in a later turn: the failed step when
    // the job can resume it, else a new job.
    function retry() {
        Qt.callLater(function () {
            if (!page.comparisonViewModel) {
                return;
            }
            if (page.comparisonViewModel.canRetryLastFailedState()) {
                page.comparisonViewModel.retryOnlineDenoise();
            } else {
                page.comparisonViewModel.startOnlineDenoise();
            }
        });
    }

    function save(asVideo) {
        page.comparisonViewModel.showLoading = true;
        if (!page.isOriginal) {
            page.comparisonViewModel.requestSave(asVideo);
        }
    }

    // The seek bar's drag at this fraction of its width.
    function seekDrag(fraction) {
        page.playerVM.pause();
        page.playerVM.seekBy(fraction * page.playerVM.fileDurationMS);
    }

    function showExportScreen(show) {
        const stack = page.StackView.view;
        if (show && !page.exportPage && stack) {
            page.exportPage = stack.push(page.exportPageComponent,
                                         { viewModel: page.comparisonViewModel,
                                           exportFileType: page.comparisonViewModel.exportFileType });
        } else if (!show && page.exportPage && stack) {
            stack.pop(page);
            page.exportPage = null;
        }
    }

    StackView.onActivated: {
        if (page.comparisonViewModel) {
            page.comparisonViewModel.switchPreviewMode();
        }
    }
    StackView.onDeactivated: {
        if (page.playerVM) {
            page.playerVM.pause();
        }
    }

    Connections {
        target: page.comparisonViewModel

        function onSelectedModeChanged() {
            picker.currentIndex = page.isOriginal ? 0 : 1;
            page.comparisonViewModel.switchPreviewMode();
        }

        function onNavigateToExportScreenChanged() {
            page.showExportScreen(page.comparisonViewModel.navigateToExportScreen);
        }

        function onShowVolumeErrorAlertChanged() {
            if (page.comparisonViewModel.showVolumeErrorAlert) {
                volumeAlert.open();
            } else {
                volumeAlert.close();
            }
        }
    }

    header: ToolBar {
        objectName: "toolbar"

        RowLayout {
            anchors.fill: parent

            IconButton {
                objectName: "backButton"
                visible: !(page.comparisonViewModel && page.comparisonViewModel.isProcessOngoing)
                source: "qrc:/QuillfernKit/Ui/qml/icons/back.svg"
                text: qsTr("Back")
                onClicked: page.dismissRequested()
            }

            Label {
                objectName: "fileNameLabel"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: page.comparisonViewModel
                      ? page.comparisonViewModel.filePath.split("/").pop() : ""
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                Accessible.name: text
            }

            IconButton {
                objectName: "profileButton"
                source: "qrc:/QuillfernKit/Ui/qml/icons/person.svg"
                text: qsTr("Profile")
                onClicked: page.comparisonViewModel.showProfile()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: picker

            objectName: "previewPicker"
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.bottomMargin: 16
            enabled: page.comparisonViewModel !== null && !page.comparisonViewModel.isV3ProcessRunning
            currentIndex: page.isOriginal ? 0 : 1
            Accessible.name: qsTr("Preview")

            TabButton {
                objectName: "originalTab"
                text: qsTr("Original")
                Accessible.name: text
                onClicked: page.comparisonViewModel.selectedMode = page.modeOriginal
            }

            TabButton {
                objectName: "denoisedTab"
                text: qsTr("Denoised")
                Accessible.name: text
                onClicked: page.comparisonViewModel.selectedMode = page.modeDenoised
            }
        }

        Loader {
            objectName: "progressLoader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            active: page.comparisonViewModel !== null && !page.comparisonViewModel.isPreviewReady
            visible: active
            sourceComponent: ProgressScreenView {
                objectName: "progressScreen"
                viewModel: page.comparisonViewModel.progressViewModel
                onCancelRequested: page.comparisonViewModel.cancelOnlineDenoise()
                onRetryRequested: page.retry()
            }
        }

        // Built anew each time it replaces the progress screen.
        Loader {
            id: comparisonLoader

            objectName: "comparisonLoader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: page.comparisonViewModel !== null && page.comparisonViewModel.isPreviewReady
            visible: active
            sourceComponent: comparisonComponent
        }
    }

    Component {
        id: comparisonComponent

        ColumnLayout {
            objectName: "comparison"
            spacing: 12

            Component.onCompleted: {
                page.factory.scheduleReviewRequest();
                if (page.comparisonViewModel.isVideo && page.playerVM.player) {
                    page.playerVM.player.videoOutput = videoOutput;
                }
            }
            // The player outlives the picture's view: it lets go of it first.
            Component.onDestruction: {
                if (page.playerVM && page.playerVM.player
                        && page.playerVM.player.videoOutput === videoOutput) {
                    page.playerVM.player.videoOutput = null;
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                radius: 12
                clip: true
                color: Qt.alpha(palette.windowText, 0.05)

                VideoOutput {
                    id: videoOutput

                    objectName: "videoOutput"
                    anchors.fill: parent
                    fillMode: VideoOutput.PreserveAspectFit
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Preview")
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                spacing: 20

                IconButton {
                    objectName: "playPauseButton"
                    source: page.isPlaying ? "qrc:/QuillfernKit/Result/qml/icons/pause.svg"
                                           : "qrc:/QuillfernKit/Result/qml/icons/play.svg"
                    text: page.isPlaying ? qsTr("Pause") : qsTr("Play")
                    size: 20
                    tint: "gray"
                    onClicked: page.playerVM.togglePlayPause()
                }

                AdvancedCustomSlider {
                    objectName: "seekBar"
                    Layout.fillWidth: true
                    value: page.playerVM.currentTime
                    from: 0
                    to: Math.max(page.comparisonViewModel.duration, 0)
                    trackHeight: 8
                    shouldScaleThumb: true
                    progressColor: "white"
                    trackColor: page.isDark ? Qt.alpha("gray", 0.2) : "gray"
                    thumbColor: "transparent"
                    thumbStrokeColor: "transparent"
                    Accessible.name: qsTr("Position")
                    onEditingChanged: fraction => page.seekDrag(fraction)
                    onEditingEnded: page.playerVM.play()
                }

                IconButton {
                    objectName: "muteButton"
                    source: page.playerVM.isMuted
                            ? "qrc:/QuillfernKit/Denoise/qml/icons/speaker.slash.fill.svg"
                            : "qrc:/QuillfernKit/Denoise/qml/icons/speaker.wave.3.fill.svg"
                    text: page.playerVM.isMuted ? qsTr("Unmute") : qsTr("Mute")
                    size: 20
                    tint: "gray"
                    onClicked: page.playerVM.toggleMute()
                }
            }

            VolumeAdjustmentView {
                objectName: "volumeAdjustment"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                volumeAdjustmentVM: page.comparisonViewModel.onlineVolumeAdjustmentVM
                enabled: page.volumeEnabled
                opacity: page.volumeEnabled ? 1 : 0.5
                onEndGesture: page.comparisonViewModel.applyVolumeAdjustment(
                                  page.comparisonViewModel.onlineVolumeAdjustmentVM.volume)
            }

            RowLayout {
                objectName: "saveRow"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.bottomMargin: 20
                enabled: !page.isOriginal
                opacity: enabled ? 1 : 0.2

                SaveButton {
                    objectName: "saveAudioButton"
                    text: qsTr("Save as Audio")
                    secondary: page.comparisonViewModel.isVideo
                    onClicked: page.save(false)
                }

                SaveButton {
                    objectName: "saveVideoButton"
                    visible: page.comparisonViewModel.isVideo
                    text: qsTr("Save as Video")
                    onClicked: page.save(true)
                }
            }
        }
    }

    component SaveButton: Button {
        property bool secondary: false

        Layout.fillWidth: true
        Layout.preferredHeight: 50
        font.pixelSize: 17
        font.weight: secondary ? Font.Normal : Font.DemiBold
        palette.buttonText: "white"
        background: Rectangle {
            radius: 12
            color: Qt.rgba(0, 122 / 255, 1, parent.secondary ? 0.9 : 1)
        }
        Accessible.name: text
        // Pressed from an assistive technology like a click.
        Accessible.onPressAction: {
            if (enabled) {
                clicked();
            }
        }
    }

    // Over the toolbar too.
    LoadingView {
        objectName: "loadingView"
        parent: page
        anchors.fill: parent
        z: 10
        showLoader: page.comparisonViewModel !== null && page.comparisonViewModel.showLoading
        loaderTitle: page.comparisonViewModel ? page.comparisonViewModel.loadingTitle : ""
    }

    AlertDialog {
        id: volumeAlert

        objectName: "volumeAlert"
        parent: Overlay.overlay
        title: qsTr("Unable to adjust volume")
        message: qsTr("Unable to adjust volume. Please try again later.")
        closePolicy: Popup.NoAutoClose
        onClosed: page.comparisonViewModel.showVolumeErrorAlert = false
        footer: DialogButtonBox {
            Button {
                objectName: "volumeAlertOkButton"
                text: qsTr("OK")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
                Accessible.name: text
            }
        }
    }

    Component {
        id: exportScreen

        ExportScreenView {
            onBackRequested: page.comparisonViewModel.navigateToExportScreen = false
            onBackToHomeRequested: page.comparisonViewModel.backToHome()
        }
    }
}
