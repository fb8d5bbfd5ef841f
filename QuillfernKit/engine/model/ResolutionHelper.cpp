#include "model/ResolutionHelper.h"

#include <algorithm>

namespace {

int evenSide(float side)
{
    return static_cast<int>(side) & ~1;
}

int smallerSide(const ResolutionModel &model)
{
    return static_cast<int>(
        std::min(static_cast<double>(model.getWidth()), static_cast<double>(model.getHeight())));
}

} // namespace

int ResolutionHelper::calculateWidthFromHeight(ResolutionModel model, int height) const
{
    const float ratio =
        static_cast<float>(model.getWidth()) / static_cast<float>(model.getHeight());
    return evenSide(ratio * static_cast<float>(height));
}

int ResolutionHelper::calculateHeightFromWidth(ResolutionModel model, int width) const
{
    const float ratio =
        static_cast<float>(model.getHeight()) / static_cast<float>(model.getWidth());
    return evenSide(ratio * static_cast<float>(width));
}

float ResolutionHelper::getResolutionChangeFactor(Resolution resolution) const
{
    if (resolution.getSelectedResolutionType() == ResolutionType::ORIGINAL) {
        return 1.0f;
    }
    const int original = smallerSide(resolution.getOriginalResolution());
    const int selected = smallerSide(resolution.getSelectedResolution());
    if (original == selected ||
        resolution.getOriginalResolutionType() == resolution.getSelectedResolutionType()) {
        return 1.0f;
    }
    return std::min(1.0f, static_cast<float>(selected) / static_cast<float>(original));
}
