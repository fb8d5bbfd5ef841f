#include "translators/AudioChannelTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr TextToCode<AudioChannelType> kAccepted[] = {
    {"1", AudioChannelType::MONO},         {"MONO", AudioChannelType::MONO},
    {"2", AudioChannelType::STEREO},       {"STEREO", AudioChannelType::STEREO},
    {"6", AudioChannelType::SIX_CHANNELS}, {"8", AudioChannelType::EIGHT_CHANNELS},
};

constexpr CodeToText<AudioChannelType> kWritten[] = {
    {AudioChannelType::MONO, "1"},
    {AudioChannelType::STEREO, "2"},
    {AudioChannelType::SIX_CHANNELS, "6"},
    {AudioChannelType::EIGHT_CHANNELS, "8"},
};

} // namespace

AudioChannelType AudioChannelTranslator::stringToEnum(std::string text) const
{
    return CodeTable::find(kAccepted, text, true, AudioChannelType::MONO);
}

std::string AudioChannelTranslator::enumToString(AudioChannelType code) const
{
    return CodeTable::text(kWritten, code);
}
