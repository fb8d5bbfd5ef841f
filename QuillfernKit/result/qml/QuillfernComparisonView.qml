import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QuillfernKit.Ui
import QuillfernKit.Separation
import QuillfernKit.Result

// The separation result screen, a page of the window's navigation stack:
// runs one separation of the factory's record and, once both stems are
// there, previews them. Until then the whole page is the job's progress
// screen. The loading overlay covers everything while the manager asks.
Page {
    id: page

    required property QuillfernScreenFactory factory
    readonly property QuillfernManager manager: factory ? factory.manager : null
    // What starts, resumes and cancels the job: the manager itself; tests
    // give a stand-in that records the calls.
    property var jobs: manager
    // What the export choices go to: the manager itself; tests give a
    // stand-in that records them.
    property var exporter: manager
    // The export result screen pushed while the manager asks for it.
    property Component exportPageComponent: exportScreen
    property Item exportPage: null
    readonly property alias exportSheet: exportSheet
    // The export options sheet: the form it opens in next and whether it shows.
    property string exportSheetType: "advanced"
    property bool showExportSheet: false
    // The stem the basic form is for: 0 vocals, 1 instruments.
    property int exportSheetTrack: 0
    // Whether this page has started its job.
    property bool started: false

    // A stem or the whole result is to be exported in this form; the
    // exporter is asked with the mixer's settings.
    signal exportRequested(int option, int mediaType)
    // "Back": the page is to leave the stack.
    signal dismissRequested()

    // Runs once per page: later appearances keep the job that runs.
    function startSeparation() {
        if (page.started || !page.manager) {
            return;
        }
        page.started = true;
        page.jobs.initializeProcess(page.manager.filePath);
    }

    // The stems into the mixer and the input into the player, whenever the
    // page shows with the stems there.
    function setupPreview() {
        if (page.factory) {
            page.factory.setupPreview();
        }
    }

    function pausePlayers() {
        if (page.factory) {
            page.factory.audioMixer.pause();
            page.factory.playerVM.pause();
        }
    }

    function showExportScreen(show) {
        const stack = page.StackView.view;
        if (show && !page.exportPage && stack) {
            page.exportPage = stack.push(page.exportPageComponent,
                                         { viewModel: page.manager,
                                           exportFileType: page.manager.exportFileType });
        } else if (!show && page.exportPage && stack) {
            stack.pop(page);
            page.exportPage = null;
        }
    }

    onExportRequested: (option, mediaType) => page.exporter.exportTracks(option, mediaType,
                                                                         page.factory.audioMixer)
    onShowExportSheetChanged: {
        if (page.showExportSheet) {
            exportSheet.open();
        } else {
            exportSheet.close();
        }
    }

    StackView.onActivated: {
        page.startSeparation();
        page.setupPreview();
    }
    StackView.onDeactivated: page.pausePlayers()

    Connections {
        target: page.manager

        function onIsProcessedChanged() {
            if (page.manager.isProcessed) {
                page.setupPreview();
                page.factory.scheduleReviewRequest();
            }
        }

        function onNavigateToExportScreenChanged() {
            page.showExportScreen(page.manager.navigateToExportScreen);
        }
    }

    // The input file reached its end: the stems wait again at their start.
    Connections {
        target: page.factory ? page.factory.playerVM : null

        function onPlayerStateChanged() {
            if (page.factory.playerVM.playerState === PlayerState.PlayerState.finish) {
                page.factory.audioMixer.prepareAndStart(false);
            }
        }
    }

    header: ToolBar {
        objectName: "toolbar"

        RowLayout {
            anchors.fill: parent

            IconButton {
                objectName: "backButton"
                visible: !(page.manager && page.manager.isProcessOngoing)
                source: "qrc:/QuillfernKit/Ui/qml/icons/back.svg"
                text: qsTr("Back")
                onClicked: page.dismissRequested()
            }

            Item {
                Layout.fillWidth: true
            }

            IconButton {
                objectName: "profileButton"
                source: "qrc:/QuillfernKit/Ui/qml/icons/person.svg"
                text: qsTr("Profile")
                onClicked: page.factory.showProfile()
            }

            ToolButton {
                objectName: "rateButton"
                visible: ratingOverlay.presenter.canRate
                text: qsTr("Rate this result")
                Accessible.name: text
                onClicked: ratingOverlay.presenter.raise()
            }

            IconButton {
                objectName: "exportButton"
                visible: page.manager !== null && page.manager.isProcessed
                source: "qrc:/QuillfernKit/Result/qml/icons/square.and.arrow.up.svg"
                text: qsTr("Export")
                onClicked: {
                    page.exportSheetType = "advanced";
                    page.showExportSheet = true;
                }
            }
        }
    }

    // The job's progress until the stems are there; gone with it is its
    // cancel confirmation, which the export screen's own replaces on the
    // same progress sheet.
    Loader {
        anchors.fill: parent
        active: page.manager !== null && !page.manager.isProcessed
        visible: active
        sourceComponent: ProgressScreenView {
            objectName: "progressScreen"
            viewModel: page.manager.progressViewModel
            onCancelRequested: page.jobs.cancelSeparation()
            onRetryRequested: page.jobs.retrySeparation()
        }
    }

    // The preview comes with the stems.
    Loader {
        id: preview

        objectName: "previewLoader"
        anchors.fill: parent
        active: page.manager !== null && page.manager.isProcessed
        visible: active
        sourceComponent: QuillfernPreviewView {
            factory: page.factory
        }
    }

    Connections {
        target: preview.item

        function onExportRequested(option, mediaType) {
            page.exportRequested(option, mediaType);
        }

        function onExportSheetRequested(singleTrackOption) {
            page.exportSheetTrack = singleTrackOption;
            page.exportSheetType = "basic";
            page.showExportSheet = true;
        }
    }

    // Over the toolbar too.
    LoadingView {
        objectName: "loadingView"
        parent: page
        anchors.fill: parent
        z: 10
        showLoader: page.manager !== null && page.manager.showLoading
        loaderTitle: page.manager ? page.manager.loadingTitle : ""
    }

    QuillfernExportSheetView {
        id: exportSheet

        objectName: "exportSheet"
        sheetType: page.exportSheetType
        singleTrackOption: page.exportSheetTrack
        isVideoInput: page.manager !== null && page.manager.isVideo
        onDismissed: page.showExportSheet = false
        onExportChosen: (option, mediaType) => page.exportRequested(option, mediaType)
    }

    // The finished result's feedback ask sheet.
    ResultRatingOverlay {
        id: ratingOverlay

        objectName: "ratingOverlay"
        manager: page.manager
    }

    Component {
        id: exportScreen

        ExportScreenView {
            objectName: "exportScreen"
            onBackRequested: page.manager.navigateToExportScreen = false
            onBackToHomeRequested: page.factory.backToHome()
        }
    }
}
