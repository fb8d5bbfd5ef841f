#include "translators/ResolutionTranslator.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kHeights[] = {24,  36,  48,  72,  90,  120,  144,  240,  320,
                            360, 480, 576, 640, 720, 1080, 1440, 2160, 4320};
constexpr int kFirstStep = static_cast<int>(ResolutionType::P24);
constexpr int kStepCount = static_cast<int>(std::size(kHeights));

bool isStep(int value)
{
    return value >= kFirstStep && value < kFirstStep + kStepCount;
}

} // namespace

ResolutionType ResolutionTranslator::modelToResolutionEnum(ResolutionModel model) const
{
    return intToResolutionEnum(std::min(model.getWidth(), model.getHeight()));
}

ResolutionType ResolutionTranslator::intToResolutionEnum(int height) const
{
    for (int index = 0; index < kStepCount; ++index) {
        if (kHeights[index] == height) {
            return static_cast<ResolutionType>(kFirstStep + index);
        }
    }
    return ResolutionType::CUSTOM;
}

int ResolutionTranslator::resolutionEnumToInt(ResolutionType code) const
{
    const int value = static_cast<int>(code);
    return isStep(value) ? kHeights[value - kFirstStep] : 1080;
}

std::string ResolutionTranslator::resolutionEnumToString(ResolutionType code) const
{
    const int value = static_cast<int>(code);
    if (isStep(value)) {
        return std::to_string(kHeights[value - kFirstStep]) + "P";
    }
    if (code == ResolutionType::ORIGINAL) {
        return "ORIGINAL";
    }
    return code == ResolutionType::CUSTOM ? "CUSTOM" : std::string();
}
