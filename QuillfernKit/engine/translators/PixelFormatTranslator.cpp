#include "translators/PixelFormatTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr TextToCode<PixelFormatType> kAccepted[] = {
    {"gbrp", PixelFormatType::GBRP},
    {"gbrp10le", PixelFormatType::GBRP10LE},
    {"gbrp12le", PixelFormatType::GBRP12LE},
    {"gray", PixelFormatType::GRAY},
    {"gray10le", PixelFormatType::GRAY10LE},
    {"gray12le", PixelFormatType::GRAY12LE},
    {"nv12", PixelFormatType::NV12},
    {"nv16", PixelFormatType::NV16},
    {"nv20le", PixelFormatType::NV20LE},
    {"nv21", PixelFormatType::NV21},
    {"yuv400p", PixelFormatType::YUV400P},
    {"yuva420p", PixelFormatType::YUVA420P},
    {"yuv420p", PixelFormatType::YUV420P},
    {"yuv420p10le", PixelFormatType::YUV420P10LE},
    {"yuv420p12le", PixelFormatType::YUV420P12LE},
    {"yuv422p", PixelFormatType::YUV422P},
    {"yuv422p10le", PixelFormatType::YUV422P10LE},
    {"yuv422p12le", PixelFormatType::YUV422P12LE},
    {"yuv444p", PixelFormatType::YUV444P},
    {"yuv444p10le", PixelFormatType::YUV444P10LE},
    {"yuv444p12le", PixelFormatType::YUV444P12LE},
    {"yuvj420p", PixelFormatType::YUVJ420P},
    {"yuvj422p", PixelFormatType::YUVJ422P},
    {"yuvj444p", PixelFormatType::YUVJ444P},
};

constexpr CodeToText<PixelFormatType> kWritten[] = {
    {PixelFormatType::AUTO, "AUTO"},
    {PixelFormatType::GBRP, "gbrp"},
    {PixelFormatType::GBRP10LE, "gbrp10le"},
    {PixelFormatType::GBRP12LE, "gbrp12le"},
    {PixelFormatType::GRAY, "gray"},
    {PixelFormatType::GRAY10LE, "gray10le"},
    {PixelFormatType::GRAY12LE, "gray12le"},
    {PixelFormatType::NV12, "nv12"},
    {PixelFormatType::NV16, "nv16"},
    {PixelFormatType::NV20LE, "nv20le"},
    {PixelFormatType::NV21, "nv21"},
    {PixelFormatType::YUV400P, "gray"},
    {PixelFormatType::YUVA420P, "yuva420p"},
    {PixelFormatType::YUV420P, "yuv420p"},
    {PixelFormatType::YUV420P10LE, "yuv420p10le"},
    {PixelFormatType::YUV420P12LE, "yuv420p12le"},
    {PixelFormatType::YUV422P, "yuv422p"},
    {PixelFormatType::YUV422P10LE, "yuv422p10le"},
    {PixelFormatType::YUV422P12LE, "yuv422p12le"},
    {PixelFormatType::YUV444P, "yuv444p"},
    {PixelFormatType::YUV444P10LE, "yuv444p10le"},
    {PixelFormatType::YUV444P12LE, "yuv444p12le"},
    {PixelFormatType::YUVJ420P, "yuvj420p"},
    {PixelFormatType::YUVJ422P, "yuvj422p"},
    {PixelFormatType::YUVJ444P, "yuvj444p"},
};

} // namespace

PixelFormatType PixelFormatTranslator::stringToEnum(std::string text) const
{
    return CodeTable::find(kAccepted, text, true, PixelFormatType::AUTO);
}

std::string PixelFormatTranslator::enumToString(PixelFormatType code) const
{
    return CodeTable::text(kWritten, code);
}
