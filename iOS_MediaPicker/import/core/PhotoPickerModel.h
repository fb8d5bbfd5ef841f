#pragma once

#include "MediaType.h"

#include <QImage>
#include <QString>
#include <QUrl>

#include <optional>

namespace iOS_MediaPicker {

// One picked item. The library objects an item may come from are kept by
// their identifiers.
struct PhotoPickerModel
{
    QString id;
    std::optional<QImage> photo;
    std::optional<QUrl> url;
    std::optional<QString> livePhoto;
    std::optional<QString> phAsset;
    std::optional<QString> musicItem;
    MediaType mediaType;
};

} // namespace iOS_MediaPicker
