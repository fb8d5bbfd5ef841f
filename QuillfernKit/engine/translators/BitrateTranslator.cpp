#include "translators/BitrateTranslator.h"

#include <iterator>

namespace {

constexpr int kAudioKbps[] = {32,  48,  56,  64,  80,  96,  112, 128,
                              160, 192, 224, 256, 320, 448, 510, 640};
constexpr int kVideoKbps[] = {200,  300,  400,  500,  800,   1200, 1300,
                              1500, 2500, 5000, 9000, 15000, 30000};
constexpr int kAudioCount = static_cast<int>(std::size(kAudioKbps));
constexpr int kVideoCount = static_cast<int>(std::size(kVideoKbps));

// Code of the first table entry equal to kbps, counted from firstCode; 0 if none.
template <std::size_t N> int codeOf(const int (&table)[N], int kbps, int firstIndex)
{
    for (int index = firstIndex; index < static_cast<int>(N); ++index) {
        if (table[index] == kbps) {
            return index + 1;
        }
    }
    return 0;
}

} // namespace

AudioBitrateType BitrateTranslator::intToAudioEnum(int kbps) const
{
    return static_cast<AudioBitrateType>(codeOf(kAudioKbps, kbps, 0));
}

int BitrateTranslator::audioEnumToInt(AudioBitrateType code) const
{
    const int value = static_cast<int>(code);
    return value >= 1 && value <= kAudioCount ? kAudioKbps[value - 1] : 128;
}

std::string BitrateTranslator::audioEnumToString(AudioBitrateType code) const
{
    const int value = static_cast<int>(code);
    return value >= 1 && value <= kAudioCount ? std::to_string(kAudioKbps[value - 1])
                                              : std::string("ORIGINAL");
}

VideoBitrateType BitrateTranslator::intToVideoEnum(int kbps) const
{
    const int code = codeOf(kVideoKbps, kbps, 1);
    return static_cast<VideoBitrateType>(code == 0 ? 1 : code);
}

int BitrateTranslator::videoEnumToInt(VideoBitrateType code) const
{
    const int value = static_cast<int>(code);
    return value >= 2 && value <= kVideoCount ? kVideoKbps[value - 1] : 200;
}

std::string BitrateTranslator::videoEnumToString(VideoBitrateType code) const
{
    const int value = static_cast<int>(code);
    return value >= 1 && value <= kVideoCount ? std::to_string(kVideoKbps[value - 1])
                                              : std::string("ORIGINAL");
}
