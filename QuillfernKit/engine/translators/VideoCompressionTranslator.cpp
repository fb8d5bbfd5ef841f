#include "translators/VideoCompressionTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr TextToCode<PresetType> kAccepted[] = {
    {"very slow", PresetType::VERY_SLOW},
    {"slow", PresetType::SLOW},
    {"fast", PresetType::FAST},
    {"very fast", PresetType::VERY_FAST},
    {"ultra fast", PresetType::ULTRA_FAST},
};

constexpr CodeToText<PresetType> kWritten[] = {
    {PresetType::VERY_SLOW, "veryslow"},
    {PresetType::SLOW, "slow"},
    {PresetType::FAST, "fast"},
    {PresetType::VERY_FAST, "veryfast"},
    {PresetType::ULTRA_FAST, "ultrafast"},
};

} // namespace

PresetType VideoCompressionTranslator::stringToEnum(std::string text) const
{
    return CodeTable::find(kAccepted, text, true, PresetType::FAST);
}

std::string VideoCompressionTranslator::enumToString(PresetType code) const
{
    return CodeTable::text(kWritten, code);
}
