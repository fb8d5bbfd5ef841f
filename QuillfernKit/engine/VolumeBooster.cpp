#include "VolumeBooster.h"

#include "ArgumentText.h"

#include <utility>

VolumeBooster::ArgumentList VolumeBooster::getVolumeBoostCommand(std::string inputPath,
                                                                 std::string outputPath,
                                                                 StreamType streamType,
                                                                 double volume) const
{
    const std::string gain = "volume=" + ArgumentText::sixDecimals(volume);
    if (streamType == StreamType::VIDEO) {
        return {"-i", std::move(inputPath), "-vcodec", "copy", "-af", gain, std::move(outputPath)};
    }
    return {"-i", std::move(inputPath), "-filter:a", gain, std::move(outputPath)};
}
