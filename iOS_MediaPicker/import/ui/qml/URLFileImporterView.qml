import QtQuick
import QtQuick.Controls
import QuillfernKit.Ui
import iOS_MediaPicker.Import

// The picker screen behind the import sheet's URL row, titled "Import from
// URL": the address entry, or the download in progress once the address
// passed its checks. A finished download is handed on by
// documentDownloaded(url) and then closed(); the entry's close button and a
// cancelled download only close. A failed download returns to the entry with
// the address kept and the message in its error line.
Page {
    id: screen

    // The picker's configuration; its supportedFileFormats (bare extensions)
    // decide which addresses may be downloaded.
    property var configuration
    readonly property alias importer: importer
    readonly property alias entry: entry
    readonly property alias progressLoader: progressLoader

    signal documentDownloaded(url url)
    signal closed()

    title: qsTranslate("iOS_MediaPicker", "Import from URL")

    header: ToolBar {
        Label {
            anchors.centerIn: parent
            text: screen.title
            font.bold: true
            Accessible.name: text
        }
    }

    UrlImportController {
        id: importer

        supportedFileFormats: screen.configuration && screen.configuration.supportedFileFormats
                              ? screen.configuration.supportedFileFormats : []
        onDocumentDownloaded: url => screen.documentDownloaded(url)
        onClosed: screen.closed()
    }

    DownloadFromURLView {
        id: entry

        anchors.fill: parent
        importer: importer
        visible: !progressLoader.active
    }

    Loader {
        id: progressLoader

        anchors.fill: parent
        active: importer.isDownloading && importer.download !== null
        sourceComponent: DownloadInProgressView {
            viewModel: importer.download
        }
    }
}
