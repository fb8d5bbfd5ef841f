#include "translators/ColorPrimariesTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr TextToCode<ColorPrimariesType> kAccepted[] = {
    {"film", ColorPrimariesType::FILM},           {"bt709", ColorPrimariesType::BT709},
    {"bt470m", ColorPrimariesType::BT470M},       {"bt470bg", ColorPrimariesType::BT470BG},
    {"bt2020", ColorPrimariesType::BT2020},       {"smpte170m", ColorPrimariesType::SMPTE170M},
    {"smpte240m", ColorPrimariesType::SMPTE240M}, {"smpte428", ColorPrimariesType::SMPTE428},
    {"smpte428_1", ColorPrimariesType::SMPTE428}, {"smpte431", ColorPrimariesType::SMPTE431},
    {"smpte432", ColorPrimariesType::SMPTE432},   {"jedec-p22", ColorPrimariesType::JEDEC_P22},
};

constexpr CodeToText<ColorPrimariesType> kWritten[] = {
    {ColorPrimariesType::AUTO, "auto"},           {ColorPrimariesType::FILM, "film"},
    {ColorPrimariesType::BT709, "bt709"},         {ColorPrimariesType::BT470M, "bt470m"},
    {ColorPrimariesType::BT470BG, "bt470bg"},     {ColorPrimariesType::BT2020, "bt2020"},
    {ColorPrimariesType::SMPTE170M, "smpte170m"}, {ColorPrimariesType::SMPTE240M, "smpte240m"},
    {ColorPrimariesType::SMPTE428, "smpte428"},   {ColorPrimariesType::SMPTE431, "smpte431"},
    {ColorPrimariesType::SMPTE432, "smpte432"},   {ColorPrimariesType::JEDEC_P22, "jedec-p22"},
};

} // namespace

ColorPrimariesType ColorPrimariesTranslator::stringToEnum(std::string text) const
{
    return CodeTable::find(kAccepted, text, true, ColorPrimariesType::AUTO);
}

std::string ColorPrimariesTranslator::enumToString(ColorPrimariesType code) const
{
    return CodeTable::text(kWritten, code);
}
