#include "translators/FrameRateTranslator.h"

#include "codes/CodeTable.h"

namespace {

using F = FrameRateType;

constexpr CodeToText<F> kTexts[] = {
    {F::ORIGINAL, "ORIGINAL"}, {F::CUSTOM, "CUSTOM"},   {F::FPS_5, "5.00"},
    {F::FPS_7, "7.00"},        {F::FPS_12, "12.00"},    {F::FPS_15, "15.00"},
    {F::FPS_23_98, "23.98"},   {F::FPS_24, "24.00"},    {F::FPS_25, "25.00"},
    {F::FPS_29_75, "29.75"},   {F::FPS_29_97, "29.97"}, {F::FPS_30, "30.00"},
    {F::FPS_40, "40.00"},      {F::FPS_50, "50.00"},    {F::FPS_60, "60.00"},
    {F::FPS_72, "72.00"},      {F::FPS_120, "120.00"},  {F::FPS_240, "240.00"},
    {F::FPS_300, "300.00"},
};

} // namespace

FrameRateType FrameRateTranslator::stringToEnum(std::string text) const
{
    // The first two rows are written only.
    for (std::size_t index = 2; index < std::size(kTexts); ++index) {
        if (kTexts[index].text == text) {
            return kTexts[index].code;
        }
    }
    return F::ORIGINAL;
}

std::string enumToString(FrameRateType code)
{
    return CodeTable::text(kTexts, code);
}
