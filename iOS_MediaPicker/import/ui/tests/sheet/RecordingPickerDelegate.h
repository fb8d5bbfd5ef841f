#pragma once

#include "MediaPickerDelegate.h"

#include <QList>

// A picker delegate that records every call.
class RecordingPickerDelegate : public iOS_MediaPicker::MediaPickerDelegate
{
public:
    void getAssets(const iOS_MediaPicker::MediaItems &asset) override { results.append(asset); }
    void closeRequest() override { ++closeRequests; }
    bool onClickAsset(int assetCount) override
    {
        askedCounts.append(assetCount);
        return assetCount < 2;
    }

    QList<iOS_MediaPicker::MediaItems> results;
    int closeRequests = 0;
    QList<int> askedCounts;
};
