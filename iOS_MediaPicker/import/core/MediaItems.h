#pragma once

#include "PhotoPickerModel.h"

#include <QList>

namespace iOS_MediaPicker {

// What one finished pick delivered, in delivery order.
class MediaItems
{
public:
    QList<PhotoPickerModel> items;
};

} // namespace iOS_MediaPicker
