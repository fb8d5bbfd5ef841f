#include "translators/RotationTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr TextToCode<VideoRotationType> kAccepted[] = {
    {"90", VideoRotationType::ROTATE_90},   {"-90", VideoRotationType::ROTATE_MINUS_90},
    {"180", VideoRotationType::ROTATE_180}, {"-180", VideoRotationType::ROTATE_MINUS_180},
    {"270", VideoRotationType::ROTATE_270}, {"-270", VideoRotationType::ROTATE_MINUS_270},
};

constexpr CodeToText<VideoRotationType> kWritten[] = {
    {VideoRotationType::NONE, "0 Degree"},
    {VideoRotationType::ROTATE_90, "transpose=1"},
    {VideoRotationType::ROTATE_MINUS_90, "transpose=2"},
    {VideoRotationType::ROTATE_180, "transpose=2,transpose=2"},
    {VideoRotationType::ROTATE_MINUS_180, "transpose=1,transpose=1"},
    {VideoRotationType::ROTATE_270, "transpose=2,transpose=2,transpose=2"},
    {VideoRotationType::ROTATE_MINUS_270, "transpose=1,transpose=1,transpose=1"},
};

} // namespace

VideoRotationType RotationTranslator::stringToEnum(std::string text) const
{
    return CodeTable::find(kAccepted, text, false, VideoRotationType::NONE);
}

std::string RotationTranslator::enumToString(VideoRotationType code) const
{
    return CodeTable::text(kWritten, code);
}
