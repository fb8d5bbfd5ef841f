#pragma once

#include "MediaItems.h"

namespace iOS_MediaPicker {

// Where every picker hands back its pick. Called on the main thread.
class MediaPickerDelegate
{
public:
    virtual ~MediaPickerDelegate() = default;

    // Once per finished pick, with every item of it (possibly none).
    virtual void getAssets(const MediaItems &asset) = 0;
    // Asks to close the picker without a result.
    virtual void closeRequest() = 0;
    // Asked before an item joins the selection; false keeps it out.
    virtual bool onClickAsset(int assetCount) = 0;
};

} // namespace iOS_MediaPicker
