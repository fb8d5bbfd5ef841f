#include "translators/ColorSpaceTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr TextToCode<ColorSpaceType> kAccepted[] = {
    {"rgb", ColorSpaceType::RGB},
    {"bt709", ColorSpaceType::BT709},
    {"fcc", ColorSpaceType::FCC},
    {"bt470bg", ColorSpaceType::BT470BG},
    {"smpte170m", ColorSpaceType::SMPTE170M},
    {"smpte240m", ColorSpaceType::SMPTE240M},
    {"ycocg", ColorSpaceType::YCGCO},
    {"bt2020nc", ColorSpaceType::BT2020NC},
    {"bt2020ncl", ColorSpaceType::BT2020NC},
    {"bt2020c", ColorSpaceType::BT2020C},
    {"smpte2085", ColorSpaceType::SMPTE2085},
    {"chroma-derived-nc", ColorSpaceType::CHROMA_DERIVED_NC},
    {"chroma-derived-c", ColorSpaceType::CHROMA_DERIVED_C},
    {"ictcp", ColorSpaceType::ICTCP},
};

constexpr CodeToText<ColorSpaceType> kWritten[] = {
    {ColorSpaceType::AUTO, "auto"},
    {ColorSpaceType::RGB, "rgb"},
    {ColorSpaceType::BT709, "bt709"},
    {ColorSpaceType::FCC, "fcc"},
    {ColorSpaceType::BT470BG, "bt470bg"},
    {ColorSpaceType::SMPTE170M, "smpte170m"},
    {ColorSpaceType::SMPTE240M, "smpte240m"},
    {ColorSpaceType::YCGCO, "ycgco"},
    {ColorSpaceType::BT2020NC, "bt2020nc"},
    {ColorSpaceType::BT2020C, "bt2020c"},
    {ColorSpaceType::SMPTE2085, "smpte2085"},
    {ColorSpaceType::CHROMA_DERIVED_NC, "chroma-derived-nc"},
    {ColorSpaceType::CHROMA_DERIVED_C, "chroma-derived-c"},
    {ColorSpaceType::ICTCP, "ictcp"},
};

} // namespace

ColorSpaceType ColorSpaceTranslator::stringToEnum(std::string text) const
{
    return CodeTable::find(kAccepted, text, true, ColorSpaceType::AUTO);
}

std::string ColorSpaceTranslator::enumToString(ColorSpaceType code) const
{
    return CodeTable::text(kWritten, code);
}
