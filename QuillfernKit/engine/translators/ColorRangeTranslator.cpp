#include "translators/ColorRangeTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr TextToCode<ColorRangeType> kAccepted[] = {
    {"tv", ColorRangeType::TV}, {"mpeg", ColorRangeType::TV}, {"limited", ColorRangeType::TV},
    {"pc", ColorRangeType::PC}, {"jpeg", ColorRangeType::PC}, {"full", ColorRangeType::PC},
};

constexpr CodeToText<ColorRangeType> kWritten[] = {
    {ColorRangeType::UNSPECIFIED, ""},
    {ColorRangeType::TV, "tv"},
    {ColorRangeType::PC, "pc"},
};

} // namespace

ColorRangeType ColorRangeTranslator::stringToEnum(std::string text) const
{
    return CodeTable::find(kAccepted, text, false, ColorRangeType::UNSPECIFIED);
}

std::string ColorRangeTranslator::enumToString(ColorRangeType code) const
{
    return CodeTable::text(kWritten, code);
}
