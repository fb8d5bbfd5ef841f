#include "translators/AudioCodecTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr TextToCode<AudioCodecType> kAccepted[] = {
    {"AAC", AudioCodecType::AAC},
    {"AC3", AudioCodecType::AC3},
    {"E_AC3", AudioCodecType::E_AC3},
    {"MP2", AudioCodecType::MP2},
    {"OPUS", AudioCodecType::OPUS},
    {"VORBIS", AudioCodecType::VORBIS},
    {"FLAC", AudioCodecType::FLAC},
    {"ALAC", AudioCodecType::ALAC},
    {"WMAV1", AudioCodecType::WMAV1},
    {"WMAV2", AudioCodecType::WMAV2},
    {"MP3", AudioCodecType::LIBMP3LAME},
    {"LIBMP3LAME", AudioCodecType::LIBMP3LAME},
    {"LIBVORBIS", AudioCodecType::LIBVORBIS},
    {"PCMS16LE", AudioCodecType::PCM_S16LE},
};

constexpr CodeToText<AudioCodecType> kWritten[] = {
    {AudioCodecType::COPY, "copy"},
    {AudioCodecType::AAC, "aac"},
    {AudioCodecType::AC3, "ac3"},
    {AudioCodecType::E_AC3, "eac3"},
    {AudioCodecType::MP2, "mp2"},
    {AudioCodecType::OPUS, "libopus"},
    {AudioCodecType::VORBIS, "libvorbis"},
    {AudioCodecType::FLAC, "flac"},
    {AudioCodecType::ALAC, "alac"},
    {AudioCodecType::WMAV1, "wmav1"},
    {AudioCodecType::WMAV2, "wmav2"},
    {AudioCodecType::LIBMP3LAME, "libmp3lame"},
    {AudioCodecType::LIBVORBIS, "libvorbis"},
    {AudioCodecType::PCM_S16LE, "pcm_s16le"},
};

} // namespace

AudioCodecType AudioCodecTranslator::stringToEnum(std::string text) const
{
    return CodeTable::find(kAccepted, text, true, AudioCodecType::COPY);
}

std::string AudioCodecTranslator::enumToString(AudioCodecType code) const
{
    return CodeTable::text(kWritten, code);
}
