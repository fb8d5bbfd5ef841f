#include "translators/ColorTRCTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr TextToCode<ColorTRCType> kAccepted[] = {
    {"gamma22", ColorTRCType::GAMMA22},
    {"gamma28", ColorTRCType::GAMMA28},
    {"smpte170m", ColorTRCType::SMPTE170M},
    {"smpte240m", ColorTRCType::SMPTE240M},
    {"smpte2084", ColorTRCType::SMPTE2084},
    {"smpte428", ColorTRCType::SMPTE428},
    {"smpte428_1", ColorTRCType::SMPTE428},
    {"linear", ColorTRCType::LINEAR},
    {"log", ColorTRCType::LOG},
    {"log100", ColorTRCType::LOG},
    {"log_sqrt", ColorTRCType::LOG_SQRT},
    {"log316", ColorTRCType::LOG_SQRT},
    {"iec61966_2_4", ColorTRCType::IEC61966_2_4},
    {"iec61966-2-4", ColorTRCType::IEC61966_2_4},
    {"iec61966_2_1", ColorTRCType::IEC61966_2_1},
    {"iec61966-2-1", ColorTRCType::IEC61966_2_1},
    {"bt1361", ColorTRCType::BT1361},
    {"bt1361e", ColorTRCType::BT1361},
    {"bt709", ColorTRCType::BT709},
    {"BT_470M", ColorTRCType::BT470M},
    {"BT_470_BG", ColorTRCType::BT470BG},
    {"bt2020_10", ColorTRCType::BT2020_10},
    {"bt2020_10bit", ColorTRCType::BT2020_10},
    {"bt2020_12", ColorTRCType::BT2020_12},
    {"bt2020_12bit", ColorTRCType::BT2020_12},
    {"arib-std-b67", ColorTRCType::ARIB_STD_B67},
};

constexpr CodeToText<ColorTRCType> kWritten[] = {
    {ColorTRCType::AUTO, "auto"},
    {ColorTRCType::GAMMA22, "gamma22"},
    {ColorTRCType::GAMMA28, "gamma28"},
    {ColorTRCType::SMPTE170M, "smpte170m"},
    {ColorTRCType::SMPTE240M, "smpte240m"},
    {ColorTRCType::SMPTE2084, "smpte2084"},
    {ColorTRCType::SMPTE428, "smpte428"},
    {ColorTRCType::LINEAR, "linear"},
    {ColorTRCType::LOG, "log"},
    {ColorTRCType::LOG_SQRT, "log_sqrt"},
    {ColorTRCType::IEC61966_2_4, "iec61966-2-4"},
    {ColorTRCType::IEC61966_2_1, "iec61966-2-1"},
    {ColorTRCType::BT1361, "bt1361"},
    {ColorTRCType::BT709, "bt709"},
    {ColorTRCType::BT470M, "gamma22"},
    {ColorTRCType::BT470BG, "gamma28"},
    {ColorTRCType::BT2020_10, "bt2020-10"},
    {ColorTRCType::BT2020_12, "bt2020-12"},
    {ColorTRCType::ARIB_STD_B67, "arib-std-b67"},
};

} // namespace

ColorTRCType ColorTRCTranslator::stringToEnum(std::string text) const
{
    return CodeTable::find(kAccepted, text, true, ColorTRCType::AUTO);
}

std::string ColorTRCTranslator::enumToString(ColorTRCType code) const
{
    return CodeTable::text(kWritten, code);
}
