#include "translators/VideoCodecTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr TextToCode<VideoCodecType> kAccepted[] = {
    {"h264", VideoCodecType::H264},
    {"h265", VideoCodecType::H265},
    {"hevc", VideoCodecType::H265},
    {"av1", VideoCodecType::AV1},
    {"vp9", VideoCodecType::VP9},
    {"vp8", VideoCodecType::VP8},
    {"vp6", VideoCodecType::VP6},
    {"mpeg4", VideoCodecType::MPEG4},
    {"mpeg2video", VideoCodecType::MPEG2VIDEO},
    {"mpeg1video", VideoCodecType::MPEG1VIDEO},
    {"divx", VideoCodecType::DIVX},
    {"xvid", VideoCodecType::XVID},
    {"flv1", VideoCodecType::FLV1},
    {"wmv1", VideoCodecType::WMV1},
    {"wmv2", VideoCodecType::WMV2},
    {"mjpeg", VideoCodecType::MJPEG},
};

constexpr CodeToText<VideoCodecType> kWritten[] = {
    {VideoCodecType::COPY, "copy"},
    {VideoCodecType::H264, "libx264"},
    {VideoCodecType::H265, "libx265"},
    {VideoCodecType::AV1, "libaom-av1"},
    {VideoCodecType::VP9, "libvpx-vp9"},
    {VideoCodecType::VP8, "libvpx"},
    {VideoCodecType::VP6, "flv"},
    {VideoCodecType::MPEG4, "mpeg4"},
    {VideoCodecType::MPEG2VIDEO, "mpeg2video"},
    {VideoCodecType::MPEG1VIDEO, "mpeg1video"},
    {VideoCodecType::DIVX, "mpeg4"},
    {VideoCodecType::XVID, "libxvid"},
    {VideoCodecType::FLV1, "flv"},
    {VideoCodecType::WMV1, "wmv1"},
    {VideoCodecType::WMV2, "wmv2"},
    {VideoCodecType::MJPEG, "mjpeg"},
};

} // namespace

VideoCodecType VideoCodecTranslator::stringToEnum(std::string text) const
{
    return CodeTable::find(kAccepted, text, true, VideoCodecType::COPY);
}

std::string VideoCodecTranslator::enumToString(VideoCodecType code) const
{
    return CodeTable::text(kWritten, code);
}

std::string VideoCodecTranslator::enumToString(VideoEncodingType type) const
{
    return type == VideoEncodingType::X264 ? "libx264" : "libx265";
}
