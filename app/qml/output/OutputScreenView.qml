import QtQuick
import QtQuick.Controls
import QuillfernKit.Ui
import Tarnwick

// The Output tab: the output folder's files, newest first, one card each,
// or "No media found!" when there is none. The list is read again each time
// the screen becomes visible, and only then.
Page {
    id: screen

    // The tab's one view model; tests hand in their own.
    property var fileViewModel: FileViewModel {}
    property alias fileListView: fileListView

    title: qsTr("Output Files")

    function reloadIfShown() {
        if (visible) {
            fileViewModel.loadFiles();
        }
    }
    function reportVisibleRows() {
        if (fileListView.count === 0) {
            return;
        }
        let first = fileListView.indexAt(fileListView.leftMargin + 1, fileListView.contentY);
        let last = fileListView.indexAt(fileListView.leftMargin + 1,
                                        fileListView.contentY + fileListView.height - 1);
        if (first < 0) {
            first = 0;
        }
        if (last < 0) {
            last = fileListView.count - 1;
        }
        fileViewModel.setVisibleRows(first, last);
    }

    onVisibleChanged: reloadIfShown()
    Component.onCompleted: reloadIfShown()

    header: ToolBar {
        Label {
            anchors.centerIn: parent
            text: screen.title
            font.pixelSize: 18
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Connections {
        target: screen.fileViewModel

        function onDeleteFailed() {
            deleteFailedAlert.open();
        }
        function onTopRowMoved(row) {
            fileListView.positionViewAtIndex(row, ListView.Beginning);
        }
    }

    NoFileView {
        objectName: "noFileView"
        anchors.fill: parent
        visible: screen.fileViewModel.showNoFile
    }

    ListView {
        id: fileListView

        objectName: "fileList"
        anchors.fill: parent
        leftMargin: 20
        visible: !screen.fileViewModel.showNoFile
        clip: true
        focus: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        // Cards leaving the screen are kept for the rows coming in. The rows
        // on screen are told from the view's geometry, never from a card's
        // creation, which a reused card does not go through.
        reuseItems: true
        model: screen.fileViewModel.fileList
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: screen.title

        delegate: FileCardView {
            fileViewModel: screen.fileViewModel
            highlighted: ListView.isCurrentItem && fileListView.activeFocus
        }

        onContentYChanged: screen.reportVisibleRows()
        onHeightChanged: screen.reportVisibleRows()
        onCountChanged: Qt.callLater(screen.reportVisibleRows)

        Keys.onReturnPressed: {
            if (currentItem) {
                currentItem.play();
            }
        }
        Keys.onEnterPressed: {
            if (currentItem) {
                currentItem.play();
            }
        }
        Keys.onDeletePressed: {
            if (currentItem) {
                currentItem.askDelete();
            }
        }
    }

    AlertDialog {
        id: deleteFailedAlert

        objectName: "deleteFailedAlert"
        title: qsTr("Alert")
        message: qsTr("Could not delete the file.")
        standardButtons: Dialog.Ok
    }
}
