#include "translators/VideoQualityText.h"

#include "codes/CodeTable.h"

namespace {

constexpr CodeToText<VideoQualityType> kWritten[] = {
    {VideoQualityType::AUTO, "auto"},   {VideoQualityType::QUALITY_8, "8"},
    {VideoQualityType::QUALITY_6, "6"}, {VideoQualityType::QUALITY_4, "4"},
    {VideoQualityType::QUALITY_3, "3"}, {VideoQualityType::QUALITY_2, "2"},
};

} // namespace

VideoQualityType stringToEnum(std::string)
{
    return VideoQualityType::AUTO;
}

std::string enumToString(VideoQualityType code)
{
    return CodeTable::text(kWritten, code);
}
