#pragma once

#include "LibraryPickerViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace iOS_MediaPicker {

// The music browser: the songs of the user's Music folder, one or several
// by the configuration's selection limit (one by default). Picked songs are
// exported to M4A files under the progress alert and handed back as audio.
class MusicPickerViewModel : public LibraryPickerViewModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MusicPickerViewModel(QObject *parent = nullptr);

    // The user's Music folder.
    static QStringList musicFolders();
};

} // namespace iOS_MediaPicker
