#include "translators/FlipTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr CodeToText<VideoFlipType> kWritten[] = {
    {VideoFlipType::NO_FLIP, "No Flip"},
    {VideoFlipType::HFLIP, "hflip"},
    {VideoFlipType::VFLIP, "vflip"},
};

} // namespace

VideoFlipType FlipTranslator::stringToEnum(std::string) const
{
    return VideoFlipType::NO_FLIP;
}

std::string FlipTranslator::enumToString(VideoFlipType code) const
{
    return CodeTable::text(kWritten, code);
}
