import iOS_MediaPicker.Library

// The photo library browser: the user's Videos and Pictures by the
// configuration; the picked files are copied and handed back as videos.
LibraryPickerView {
    property alias configuration: photoBrowser.configuration
    property alias folders: photoBrowser.folders
    readonly property alias viewModel: photoBrowser

    browser: PhotoLibraryPickerViewModel {
        id: photoBrowser
    }
}
