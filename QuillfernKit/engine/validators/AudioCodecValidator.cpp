#include "validators/AudioCodecValidator.h"

#include "validators/Recommendation.h"

using C = AudioCodecType;
using F = VideoFileFormatType;

std::vector<AudioCodecType>
AudioCodecValidator::getSupportedAudioCodecList(VideoFileFormatType container) const
{
    switch (container) {
    case F::MP4:
        return {C::AAC, C::AC3, C::E_AC3, C::LIBMP3LAME, C::MP2};
    case F::MOV:
    case F::TS:
    case F::THREE_GP:
    case F::THREE_GPP:
    case F::MOD:
        return {C::AAC, C::AC3, C::LIBMP3LAME, C::MP2};
    case F::MKV:
        return {C::AAC,  C::AC3,    C::E_AC3, C::LIBMP3LAME, C::MP2,
                C::OPUS, C::VORBIS, C::FLAC,  C::ALAC};
    case F::AVI:
        return {C::AAC, C::AC3, C::LIBMP3LAME, C::MP2, C::FLAC};
    case F::FLV:
    case F::F4V:
        return {C::AAC, C::LIBMP3LAME};
    case F::WMV:
        return {C::WMAV1, C::WMAV2};
    case F::WEBM:
        return {C::VORBIS, C::OPUS};
    case F::M4V:
        return {C::AAC, C::AC3};
    case F::MPG:
    case F::MPEG:
        return {C::LIBMP3LAME, C::MP2};
    case F::MTS:
        return {C::AAC, C::AC3, C::E_AC3};
    case F::VOB:
        return {C::AC3, C::MP2};
    }
    return {C::AAC};
}

AudioCodecType AudioCodecValidator::fallBackCodec(VideoFileFormatType container)
{
    switch (container) {
    case F::WMV:
        return C::WMAV2;
    case F::WEBM:
        return C::OPUS;
    case F::MPG:
    case F::MPEG:
        return C::LIBMP3LAME;
    case F::VOB:
        return C::AC3;
    default:
        return C::AAC;
    }
}

AudioCodecType AudioCodecValidator::getRecommendedAudioCodec(const AudioFileInfoModel &model,
                                                             VideoFileFormatType container) const
{
    return Recommendation::pick(getSupportedAudioCodecList(container),
                                model.getCodec().getSelectedCodec(),
                                model.getCodec().getOriginalCodec(), fallBackCodec(container));
}

AudioCodecType AudioCodecValidator::getAudioCodec(const AudioFileInfoModel &model) const
{
    using A = AudioFileFormatType;
    switch (model.getFormat().getSelectedFileFormat()) {
    case A::MP3:
        return C::LIBMP3LAME;
    case A::WAV:
        return C::PCM_S16LE;
    case A::AAC:
    case A::M4A:
    case A::M4B:
    case A::MP4:
        return C::AAC;
    case A::FLAC:
        return C::FLAC;
    case A::OGG:
        return C::LIBVORBIS;
    case A::AC3:
        return C::AC3;
    case A::OPUS:
        return C::OPUS;
    default:
        return model.getCodec().getOriginalCodec();
    }
}

bool AudioCodecValidator::isPossibleSelectedOrOriginal(const std::vector<AudioCodecType> &codecs,
                                                       AudioCodecType codec) const
{
    return Recommendation::contains(codecs, codec);
}

void AudioCodecValidator::setAudioCodec(AudioFileInfoModel &model, AudioCodecType codec) const
{
    model.getCodec().setSelectedCodec(codec);
}

void AudioCodecValidator::setOriginalAudioCodec(AudioFileInfoModel &model,
                                                AudioCodecType codec) const
{
    model.getCodec().setOriginalCodec(codec);
}
