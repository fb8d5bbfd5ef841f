import iOS_MediaPicker.Library

// The music browser: the songs of the user's Music folder; the picked songs
// are exported to M4A files and handed back as audio.
LibraryPickerView {
    property alias configuration: musicBrowser.configuration
    property alias folders: musicBrowser.folders
    readonly property alias viewModel: musicBrowser

    browser: MusicPickerViewModel {
        id: musicBrowser
    }
}
