#pragma once

#include "model/Resolution.h"
#include "model/ResolutionModel.h"

// Frame-size arithmetic that keeps the aspect ratio.
class ResolutionHelper
{
public:
    // The other side for the given one, truncated and rounded down to even.
    int calculateWidthFromHeight(ResolutionModel model, int height) const;
    int calculateHeightFromWidth(ResolutionModel model, int width) const;
    // How much the selected size shrinks the picture: 1.0 for no change or
    // an enlargement.
    float getResolutionChangeFactor(Resolution resolution) const;
};
