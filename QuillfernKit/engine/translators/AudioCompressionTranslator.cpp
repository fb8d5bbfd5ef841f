#include "translators/AudioCompressionTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr CodeToText<AudioQualityType> kWritten[] = {
    {AudioQualityType::QUALITY_1, "1"}, {AudioQualityType::QUALITY_2, "2"},
    {AudioQualityType::QUALITY_4, "4"}, {AudioQualityType::QUALITY_6, "6"},
    {AudioQualityType::QUALITY_7, "7"},
};

} // namespace

AudioQualityType AudioCompressionTranslator::stringToEnum(std::string) const
{
    return AudioQualityType::QUALITY_4;
}

std::string AudioCompressionTranslator::enumToString(AudioQualityType code) const
{
    return CodeTable::text(kWritten, code);
}
