#include "validators/PixelFormatValidator.h"

#include "validators/Recommendation.h"

using Pr = EncodingProfileType;
using Px = PixelFormatType;

std::vector<PixelFormatType> PixelFormatValidator::getPixelFormatsForH264(Pr profile) const
{
    switch (profile) {
    case Pr::AUTO:
        return {Px::YUV420P,  Px::YUVJ420P,    Px::YUV422P,     Px::YUVJ422P,    Px::YUV444P,
                Px::YUVJ444P, Px::YUV420P10LE, Px::YUV422P10LE, Px::YUV444P10LE, Px::NV12,
                Px::NV16,     Px::NV21,        Px::GRAY,        Px::GRAY10LE};
    case Pr::BASELINE:
    case Pr::MAIN:
        return {Px::YUV420P, Px::YUVJ420P, Px::NV12, Px::NV21};
    case Pr::HIGH:
        return {Px::YUV420P, Px::YUVJ420P, Px::NV12, Px::NV21, Px::GRAY};
    case Pr::HIGH10:
        return {Px::YUV420P, Px::YUVJ420P, Px::YUV420P10LE, Px::GRAY10LE};
    case Pr::HIGH422:
        return {Px::YUV422P, Px::YUVJ422P, Px::YUV422P10LE};
    case Pr::HIGH444P:
        return {Px::YUV444P, Px::YUVJ444P, Px::YUV444P10LE};
    default:
        return {};
    }
}

std::vector<PixelFormatType> PixelFormatValidator::getPixelFormatsForH265(Pr profile) const
{
    switch (profile) {
    case Pr::AUTO:
        return {Px::YUV420P,     Px::YUVJ420P, Px::YUV420P10LE, Px::YUV422P10LE,
                Px::YUV444P10LE, Px::NV12,     Px::NV21};
    case Pr::MAIN:
        return {Px::YUV420P, Px::YUVJ420P, Px::NV12, Px::NV21};
    case Pr::MAIN10:
        return {Px::YUV420P10LE};
    case Pr::MAIN422_10:
        return {Px::YUV422P10LE};
    case Pr::MAIN444_10:
        return {Px::YUV444P10LE};
    case Pr::MAIN_STILL_PICTURE:
        return {Px::YUV420P, Px::YUVJ420P};
    default:
        return {Px::YUV420P};
    }
}

std::vector<PixelFormatType> PixelFormatValidator::getPixelFormatsForAV1(Pr profile) const
{
    switch (profile) {
    case Pr::AUTO:
        return {Px::YUV420P, Px::YUV420P10LE, Px::YUV444P, Px::YUV444P10LE, Px::GRAY};
    case Pr::MAIN:
        return {Px::YUV420P, Px::YUV420P10LE, Px::GRAY};
    case Pr::HIGH:
        return {Px::YUV444P, Px::YUV444P10LE};
    default:
        return {Px::YUV420P};
    }
}

std::vector<PixelFormatType> PixelFormatValidator::getPixelFormatsForVP9(Pr profile) const
{
    switch (profile) {
    case Pr::PROFILE_0:
        return {Px::YUV420P, Px::YUVJ420P, Px::NV12, Px::NV21};
    case Pr::PROFILE_1:
        return {Px::YUV422P, Px::YUVJ422P, Px::YUV444P, Px::YUVJ444P, Px::NV16, Px::GRAY};
    case Pr::PROFILE_2:
        return {Px::YUV420P10LE};
    case Pr::PROFILE_3:
        return {Px::YUV422P10LE, Px::YUV444P10LE, Px::NV20LE, Px::GRAY10LE};
    default:
        return {Px::YUV420P};
    }
}

std::vector<PixelFormatType> PixelFormatValidator::getPixelFormatsForMPEG_2(Pr profile) const
{
    if (profile == Pr::HIGH) {
        return {Px::YUV420P, Px::YUV422P};
    }
    return {Px::YUV420P};
}

std::vector<PixelFormatType> PixelFormatValidator::getPixelFormatsForMPEG_4() const
{
    return {Px::YUV420P};
}

std::vector<PixelFormatType>
PixelFormatValidator::getSupportedPixelFormats(const VideoFileInfoModel &model) const
{
    const Pr profile = model.getEncodingProfile().getSelectedEncodingProfile();
    std::vector<PixelFormatType> further;
    switch (model.getCodec().getSelectedCodec()) {
    case VideoCodecType::H264:
        further = getPixelFormatsForH264(profile);
        break;
    case VideoCodecType::H265:
        further = getPixelFormatsForH265(profile);
        break;
    case VideoCodecType::AV1:
        further = getPixelFormatsForAV1(profile);
        break;
    case VideoCodecType::VP9:
        further = getPixelFormatsForVP9(profile);
        break;
    case VideoCodecType::MPEG2VIDEO:
        further = getPixelFormatsForMPEG_2(profile);
        break;
    default:
        further = getPixelFormatsForMPEG_4();
        break;
    }
    std::vector<PixelFormatType> formats = {Px::AUTO};
    formats.insert(formats.end(), further.begin(), further.end());
    return formats;
}

bool PixelFormatValidator::isPossibleSelectesOrOriginal(const std::vector<PixelFormatType> &formats,
                                                        PixelFormatType format) const
{
    return Recommendation::contains(formats, format);
}

PixelFormatType
PixelFormatValidator::getRecommendedPixelFormat(const VideoFileInfoModel &model) const
{
    const PixelFormat &format = model.getPixelFormat();
    return Recommendation::pick(getSupportedPixelFormats(model), format.getSelectedPixelFormat(),
                                format.getOriginalPixelFormat(), Px::YUV420P);
}

void PixelFormatValidator::setPixelFormat(VideoFileInfoModel &model, PixelFormatType format) const
{
    model.getPixelFormat().setSelectedPixelFormat(format);
}
