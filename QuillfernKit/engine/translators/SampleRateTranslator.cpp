#include "translators/SampleRateTranslator.h"

#include <iterator>
#include <string>

namespace {

constexpr int kHertz[] = {8000,  11025, 12000, 16000, 22050, 24000, 32000,
                          44100, 48000, 64000, 88200, 96000, 192000};
constexpr int kCodeCount = static_cast<int>(std::size(kHertz));

} // namespace

SampleRateType SampleRateTranslator::intToEnum(int hertz) const
{
    for (int index = 0; index < kCodeCount; ++index) {
        if (kHertz[index] == hertz) {
            return static_cast<SampleRateType>(index + 1);
        }
    }
    return SampleRateType::HZ_44100;
}

int SampleRateTranslator::enumToInt(SampleRateType code) const
{
    const int value = static_cast<int>(code);
    return value >= 1 && value <= kCodeCount ? kHertz[value - 1] : 44100;
}

std::string SampleRateTranslator::enumToString(SampleRateType code) const
{
    const int value = static_cast<int>(code);
    return value >= 1 && value <= kCodeCount ? std::to_string(kHertz[value - 1]) : std::string();
}
