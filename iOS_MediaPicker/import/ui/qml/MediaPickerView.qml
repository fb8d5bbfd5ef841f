import QtQuick
import QtQuick.Controls
import iOS_MediaPicker.Import
import iOS_MediaPicker.Library

// The picker entry: the one picker its view model's configuration asks for,
// wired to hand its result back through the view model.
Item {
    id: mediaPickerView

    required property MediaPickerViewModel viewModel
    readonly property alias picker: pickerLoader.item

    Loader {
        id: pickerLoader

        anchors.fill: parent
        sourceComponent: {
            switch (mediaPickerView.viewModel ? mediaPickerView.viewModel.picker : "") {
            case "custom":
                return customPicker;
            case "uiImagePicker":
                return imagePicker;
            case "phImagePicker":
                return photoLibraryPicker;
            case "documentPicker":
                return documentPicker;
            case "audioPicker":
                return musicPicker;
            case "urlFileImporter":
                return urlImporter;
            case "wifiImporter":
                return wifiImporter;
            }
            return null;
        }
    }

    Component {
        id: customPicker

        CustomPickerView {
            photoPickerVM: mediaPickerView.viewModel.customPicker
        }
    }

    Component {
        id: imagePicker

        ImagePickerView {
            viewModel: mediaPickerView.viewModel
        }
    }

    Component {
        id: photoLibraryPicker

        PhotoLibraryPickerView {
            configuration: mediaPickerView.viewModel.configuration
            onPicked: urls => mediaPickerView.viewModel.filesPicked(urls)
            onClosed: mediaPickerView.viewModel.close()
        }
    }

    Component {
        id: documentPicker

        DocumentPickerView {
            viewModel: mediaPickerView.viewModel
        }
    }

    Component {
        id: musicPicker

        MusicPickerView {
            configuration: mediaPickerView.viewModel.configuration
            onPicked: urls => mediaPickerView.viewModel.filesPicked(urls)
            onClosed: mediaPickerView.viewModel.close()
        }
    }

    Component {
        id: urlImporter

        URLFileImporterView {
            configuration: mediaPickerView.viewModel
            onDocumentDownloaded: url => mediaPickerView.viewModel.documentDownloaded(url)
            onClosed: mediaPickerView.viewModel.close()
        }
    }

    Component {
        id: wifiImporter

        ViaWiFiImportView {
            allowedTypes: mediaPickerView.viewModel.supportedFileFormats
            onFileReceived: files => mediaPickerView.viewModel.filesReceived(files)
            onClosed: mediaPickerView.viewModel.close()
        }
    }
}
