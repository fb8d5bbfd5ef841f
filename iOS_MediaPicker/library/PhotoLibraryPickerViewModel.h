#pragma once

#include "LibraryPickerViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace iOS_MediaPicker {

// The photo library browser: the user's Videos and Pictures by the
// configuration's media types (videos, one, by default). Picked files are
// copied under the progress alert and handed back as videos.
class PhotoLibraryPickerViewModel : public LibraryPickerViewModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PhotoLibraryPickerViewModel(QObject *parent = nullptr);
};

} // namespace iOS_MediaPicker
