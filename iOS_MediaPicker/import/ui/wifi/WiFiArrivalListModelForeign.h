#pragma once

#include "WiFiArrivalListModel.h"

#include <QtQml/qqmlregistration.h>

namespace iOS_MediaPicker {

// Makes the list of arriving files and its statuses known to QML.
struct WiFiArrivalListModelForeign
{
    Q_GADGET
    QML_FOREIGN(iOS_MediaPicker::WiFiArrivalListModel)
    QML_NAMED_ELEMENT(WiFiArrivalListModel)
    QML_UNCREATABLE("Owned by WiFiImporterViewModel")
};

} // namespace iOS_MediaPicker
