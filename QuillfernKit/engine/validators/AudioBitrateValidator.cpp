#include "validators/AudioBitrateValidator.h"

#include "model/BitrateHelper.h"
#include "translators/BitrateTranslator.h"

#include <algorithm>
#include <array>

using C = AudioCodecType;
using Ch = AudioChannelType;
using Step = AudioBitrateType;

namespace {

constexpr std::array<int, 16> kStepValues = {32,  48,  56,  64,  80,  96,  112, 128,
                                             160, 192, 224, 256, 320, 448, 510, 640};

} // namespace

bool AudioBitrateValidator::inRange(const BitrateRange &range, int kbps)
{
    return range.first <= kbps && kbps <= range.second;
}

int AudioBitrateValidator::getValueFromEnum(AudioBitrateType step) const
{
    const auto code = static_cast<int>(step);
    if (code < 1 || code > static_cast<int>(kStepValues.size())) {
        return 128;
    }
    return kStepValues[static_cast<std::size_t>(code - 1)];
}

std::vector<AudioBitrateType> AudioBitrateValidator::generateAudioBitrateList(int lowest,
                                                                              int highest) const
{
    std::vector<AudioBitrateType> steps;
    for (std::size_t i = 0; i < kStepValues.size(); ++i) {
        if (lowest <= kStepValues[i] && kStepValues[i] <= highest) {
            steps.push_back(static_cast<AudioBitrateType>(i + 1));
        }
    }
    return steps;
}

AudioBitrateValidator::BitrateRange
AudioBitrateValidator::vorbisBounds(const AudioFileInfoModel &model)
{
    switch (model.getSampleRate().getSelectedSampleRate()) {
    case SampleRateType::HZ_8000:
        return {32, 32};
    case SampleRateType::HZ_11025:
    case SampleRateType::HZ_12000:
        return {32, 48};
    case SampleRateType::HZ_16000:
        return {32, 96};
    case SampleRateType::HZ_22050:
    case SampleRateType::HZ_24000:
        return {32, 80};
    case SampleRateType::HZ_32000:
        return {48, 160};
    case SampleRateType::HZ_44100:
    case SampleRateType::HZ_48000:
        if (model.getChannel().getSelectedChannel() == Ch::SIX_CHANNELS) {
            return {96, 224};
        }
        return {48, 224};
    default:
        return {32, 320};
    }
}

std::vector<AudioBitrateType>
AudioBitrateValidator::getSupportedAudioBitrateList(const AudioFileInfoModel &model) const
{
    C codec = model.getCodec().getSelectedCodec();
    if (codec == C::COPY) {
        codec = model.getCodec().getOriginalCodec();
    }
    switch (codec) {
    case C::AC3:
    case C::E_AC3:
        return generateAudioBitrateList(32, 640);
    case C::MP2:
        return generateAudioBitrateList(32, 384);
    case C::OPUS:
        return generateAudioBitrateList(32, 510);
    case C::WMAV1:
    case C::WMAV2:
        return generateAudioBitrateList(32, 192);
    case C::VORBIS:
    case C::LIBVORBIS: {
        const BitrateRange bounds = vorbisBounds(model);
        return generateAudioBitrateList(bounds.first, bounds.second);
    }
    default:
        return generateAudioBitrateList(32, 320);
    }
}

AudioBitrateValidator::BitrateRange
AudioBitrateValidator::getSupportedAudioBitrateRange(const AudioFileInfoModel &model) const
{
    const Ch channel = model.getChannel().getSelectedChannel();
    switch (model.getCodec().getSelectedCodec()) {
    case C::AC3:
        if (channel == Ch::MONO) {
            return {8, 32};
        }
        if (channel == Ch::SIX_CHANNELS) {
            return {384, 640};
        }
        return {64, 192};
    case C::E_AC3:
        if (channel == Ch::SIX_CHANNELS) {
            return {192, 786};
        }
        return {32, 128};
    case C::MP2:
        return {32, 384};
    case C::OPUS:
        return {6, 510};
    case C::FLAC:
    case C::ALAC:
        return {32, 640};
    case C::WMAV1:
    case C::WMAV2:
        return {32, 192};
    case C::LIBVORBIS:
        return vorbisBounds(model);
    default:
        return {8, 320};
    }
}

bool AudioBitrateValidator::ifPossibleSelectedOrOriginal(const AudioFileInfoModel &model,
                                                         int kbps) const
{
    return inRange(getSupportedAudioBitrateRange(model), kbps);
}

AudioBitrateType AudioBitrateValidator::getRecBitrate(const AudioFileInfoModel &model) const
{
    const BitrateRange range = getSupportedAudioBitrateRange(model);
    const AudioBitrate &bitrate = model.getBitrate();
    if (inRange(range, bitrate.getSelectedBitrate())) {
        return bitrate.getSelectedBitrateType();
    }
    if (inRange(range, bitrate.getOriginalBitrate())) {
        return BitrateTranslator().intToAudioEnum(bitrate.getOriginalBitrate());
    }
    for (const Step step :
         {Step::KBPS_128, Step::KBPS_320, Step::KBPS_48, Step::KBPS_192, Step::KBPS_448}) {
        if (inRange(range, getValueFromEnum(step))) {
            return step;
        }
    }
    return Step::KBPS_32;
}

void AudioBitrateValidator::setAudioBitrate(AudioFileInfoModel &model, AudioBitrateType step) const
{
    const int kbps =
        step == Step::ORIGINAL ? model.getBitrate().getOriginalBitrate() : getValueFromEnum(step);
    setAudioBitrate(model, kbps);
}

void AudioBitrateValidator::setAudioBitrate(AudioFileInfoModel &model, int kbps) const
{
    if (inRange(getSupportedAudioBitrateRange(model), kbps)) {
        model.getBitrate().setSelectedBitrate(kbps);
    }
}

void AudioBitrateValidator::setAudioBitrateFromPercentage(AudioFileInfoModel &model,
                                                          int percentage) const
{
    const int highest = getSupportedAudioBitrateRange(model).second;
    const int kbps = std::min(
        BitrateHelper().calculateBitrateForPercentage(model.getBitrate(), percentage), highest);
    model.getBitrate().setSelectedPercentage(percentage);
    model.getBitrate().setSelectedBitrate(kbps);
}
