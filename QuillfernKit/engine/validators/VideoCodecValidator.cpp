#include "validators/VideoCodecValidator.h"

#include "validators/Recommendation.h"

using V = VideoCodecType;
using F = VideoFileFormatType;

std::vector<VideoCodecType>
VideoCodecValidator::getSupportedVideoCodecs(VideoFileFormatType container) const
{
    switch (container) {
    case F::MP4:
        return {V::H264, V::H265, V::MPEG4, V::MPEG2VIDEO, V::MPEG1VIDEO, V::VP9, V::AV1};
    case F::MOV:
        return {V::H264, V::H265, V::MPEG4, V::MPEG2VIDEO, V::MPEG1VIDEO,
                V::VP8,  V::VP9,  V::AV1,   V::FLV1};
    case F::MKV:
        return {V::H264, V::H265, V::MPEG4, V::MPEG2VIDEO, V::MPEG1VIDEO, V::VP8, V::VP9, V::AV1};
    case F::AVI:
        return {V::H264, V::H265, V::MPEG4, V::MPEG2VIDEO, V::MPEG1VIDEO,
                V::VP8,  V::VP9,  V::AV1,   V::DIVX,       V::XVID};
    case F::FLV:
        return {V::FLV1, V::H264};
    case F::WMV:
        return {V::WMV2, V::WMV1, V::H264};
    case F::WEBM:
        return {V::VP9, V::VP8, V::AV1};
    case F::THREE_GP:
    case F::THREE_GPP:
    case F::M4V:
    case F::F4V:
        return {V::H264, V::MPEG4};
    case F::MPG:
    case F::MPEG:
    case F::VOB:
        return {V::MPEG2VIDEO, V::MPEG1VIDEO, V::H265};
    case F::MTS:
    case F::TS:
        return {V::H264, V::H265, V::MPEG4, V::MPEG2VIDEO, V::MPEG1VIDEO};
    case F::MOD:
        return {};
    }
    return {};
}

VideoCodecType VideoCodecValidator::fallBackCodec(VideoFileFormatType container)
{
    switch (container) {
    case F::FLV:
        return V::FLV1;
    case F::WMV:
        return V::WMV2;
    case F::WEBM:
        return V::VP9;
    case F::MPG:
    case F::MPEG:
    case F::VOB:
        return V::MPEG2VIDEO;
    default:
        return V::H264;
    }
}

bool VideoCodecValidator::isPossibleSupportOriginal(const std::vector<VideoCodecType> &codecs,
                                                    VideoCodecType codec) const
{
    return Recommendation::contains(codecs, codec);
}

VideoCodecType VideoCodecValidator::getRecommendedVideoCodec(const VideoFileInfoModel &model) const
{
    const VideoFileFormatType container = model.getFormat().getSelectedFormat();
    const VideoCodecType original = model.getCodec().getOriginalCodec();
    if (isPossibleSupportOriginal(getSupportedVideoCodecs(container), original)) {
        return original;
    }
    return fallBackCodec(container);
}

void VideoCodecValidator::setVideoCodec(VideoFileInfoModel &model, VideoCodecType codec) const
{
    model.getCodec().setSelectedCodec(codec);
}
