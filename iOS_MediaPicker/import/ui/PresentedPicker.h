#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace iOS_MediaPicker {

namespace PresentedPickers {
Q_NAMESPACE
QML_NAMED_ELEMENT(PresentedPicker)

// The picker the import sheet's cover shows.
enum class PresentedPicker { customPicker, photos, document, audio, url, wifi };
Q_ENUM_NS(PresentedPicker)
} // namespace PresentedPickers

using PresentedPicker = PresentedPickers::PresentedPicker;

} // namespace iOS_MediaPicker
