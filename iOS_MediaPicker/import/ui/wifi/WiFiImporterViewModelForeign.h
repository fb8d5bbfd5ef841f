#pragma once

#include "WiFiImporterViewModel.h"

#include <QtQml/qqmlregistration.h>

namespace iOS_MediaPicker {

// Makes the Wi-Fi importer's view model and its phases known to QML; the
// screen's session makes the instances.
struct WiFiImporterViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(iOS_MediaPicker::WiFiImporterViewModel)
    QML_NAMED_ELEMENT(WiFiImporterViewModel)
    QML_UNCREATABLE("Made by WiFiImportSession")
};

} // namespace iOS_MediaPicker
