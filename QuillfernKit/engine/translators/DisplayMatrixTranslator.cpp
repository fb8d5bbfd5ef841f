#include "translators/DisplayMatrixTranslator.h"

#include <iterator>

namespace {

constexpr int kDegrees[] = {90, -90, 180, -180, 270, -270};
constexpr int kCodeCount = static_cast<int>(std::size(kDegrees));

} // namespace

DisplayMatrixType DisplayMatrixTranslator::intToEnum(int degrees) const
{
    for (int index = 0; index < kCodeCount; ++index) {
        if (kDegrees[index] == degrees) {
            return static_cast<DisplayMatrixType>(index + 1);
        }
    }
    return DisplayMatrixType::NONE;
}

int DisplayMatrixTranslator::enumToInt(DisplayMatrixType code) const
{
    const int value = static_cast<int>(code);
    return value >= 1 && value <= kCodeCount ? kDegrees[value - 1] : 0;
}
