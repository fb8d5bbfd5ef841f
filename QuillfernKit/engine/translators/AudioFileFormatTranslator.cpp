#include "translators/AudioFileFormatTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr TextToCode<AudioFileFormatType> kAccepted[] = {
    {"MP3", AudioFileFormatType::MP3},   {"WAV", AudioFileFormatType::WAV},
    {"AAC", AudioFileFormatType::AAC},   {"FLAC", AudioFileFormatType::FLAC},
    {"OGG", AudioFileFormatType::OGG},   {"M4A", AudioFileFormatType::M4A},
    {"AC3", AudioFileFormatType::AC3},   {"AMR", AudioFileFormatType::AMR},
    {"OPUS", AudioFileFormatType::OPUS}, {"M4B", AudioFileFormatType::M4B},
    {"MP4", AudioFileFormatType::MP4},
};

constexpr CodeToText<AudioFileFormatType> kWritten[] = {
    {AudioFileFormatType::ORIGINAL, "original"}, {AudioFileFormatType::MP3, "mp3"},
    {AudioFileFormatType::WAV, "wav"},           {AudioFileFormatType::AAC, "aac"},
    {AudioFileFormatType::FLAC, "flac"},         {AudioFileFormatType::OGG, "ogg"},
    {AudioFileFormatType::M4A, "m4a"},           {AudioFileFormatType::AC3, "ac3"},
    {AudioFileFormatType::AMR, "amr"},           {AudioFileFormatType::OPUS, "opus"},
    {AudioFileFormatType::M4B, "m4b"},           {AudioFileFormatType::MP4, "mp4"},
};

} // namespace

AudioFileFormatType AudioFileFormatTranslator::stringToEnum(std::string text) const
{
    return CodeTable::find(kAccepted, text, true, AudioFileFormatType::ORIGINAL);
}

std::string AudioFileFormatTranslator::enumToString(AudioFileFormatType code) const
{
    return CodeTable::text(kWritten, code);
}
