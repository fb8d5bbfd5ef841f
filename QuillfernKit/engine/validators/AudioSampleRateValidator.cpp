#include "validators/AudioSampleRateValidator.h"

#include "validators/Recommendation.h"

using C = AudioCodecType;
using R = SampleRateType;

std::vector<SampleRateType> AudioSampleRateValidator::ratesBetween(SampleRateType lowest,
                                                                   SampleRateType highest)
{
    std::vector<SampleRateType> list;
    for (auto code = static_cast<int>(lowest); code <= static_cast<int>(highest); ++code) {
        list.push_back(static_cast<SampleRateType>(code));
    }
    return list;
}

std::vector<SampleRateType>
AudioSampleRateValidator::getSupportedSampleRate(const AudioFileInfoModel &model) const
{
    switch (model.getCodec().getSelectedCodec()) {
    case C::AAC:
    case C::VORBIS:
    case C::FLAC:
    case C::ALAC:
    case C::PCM_S16LE:
        return ratesBetween(R::HZ_8000, R::HZ_96000);
    case C::AC3:
    case C::E_AC3:
        return ratesBetween(R::HZ_32000, R::HZ_48000);
    case C::MP2:
        return ratesBetween(R::HZ_16000, R::HZ_48000);
    case C::WMAV1:
    case C::WMAV2:
        return {R::HZ_8000,  R::HZ_11025, R::HZ_16000, R::HZ_22050,
                R::HZ_32000, R::HZ_44100, R::HZ_48000};
    default:
        return ratesBetween(R::HZ_8000, R::HZ_48000);
    }
}

bool AudioSampleRateValidator::isPossibleSelectedOrOriginal(const AudioFileInfoModel &model,
                                                            SampleRateType rate) const
{
    return Recommendation::contains(getSupportedSampleRate(model), rate);
}

SampleRateType AudioSampleRateValidator::fallBackRate(AudioCodecType codec)
{
    switch (codec) {
    case C::AC3:
    case C::E_AC3:
        return R::HZ_48000;
    case C::OPUS:
        return R::HZ_24000;
    default:
        return R::HZ_44100;
    }
}

SampleRateType AudioSampleRateValidator::getRecSampleRate(const AudioFileInfoModel &model) const
{
    return Recommendation::pick(getSupportedSampleRate(model),
                                model.getSampleRate().getSelectedSampleRate(),
                                model.getSampleRate().getOriginalSampleRate(),
                                fallBackRate(model.getCodec().getSelectedCodec()));
}

void AudioSampleRateValidator::setSampleRate(AudioFileInfoModel &model, SampleRateType rate) const
{
    model.getSampleRate().setSelectedSampleRate(rate);
}
