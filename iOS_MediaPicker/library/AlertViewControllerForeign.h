#pragma once

#include "AlertViewController.h"

#include <QtQml/qqml.h>

namespace iOS_MediaPicker {

// Makes the pickers' progress alert model known to QML; the pickers make
// the instances.
struct AlertViewControllerForeign
{
    Q_GADGET
    QML_FOREIGN(iOS_MediaPicker::AlertViewController)
    QML_NAMED_ELEMENT(AlertViewController)
    QML_UNCREATABLE("Made by the pickers")
};

} // namespace iOS_MediaPicker
