#pragma once

namespace iOS_MediaPicker {

// The media kinds a picker accepts.
enum class MediaFormat { photo, video, livePhoto, audio };

// The extra tiles the component's own browser can offer.
enum class MediaPickerFeature { fileBrowser, camera };

// Which picker the picker entry shows.
enum class PickerType {
    custom,
    uiImagePicker,
    phImagePicker,
    documentPicker,
    audioPicker,
    urlFileImporter,
    wifiImporter
};

enum class SelectionLimit { one, infinity };

// Access to the media library, as the component's own browser presents it.
enum class PhotoPermissionStatus { approved, denied, restricted, limited };

// The kinds of content a document picker is asked for, in the order the
// configuration lists them.
enum class UniformType { image, video, movie, livePhoto, audio };

} // namespace iOS_MediaPicker
