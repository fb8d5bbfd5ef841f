#include "arguments/VolumeBooster.h"

#include "arguments/ArgumentText.h"
#include "arguments/PathArgument.h"

VolumeBooster::ArgumentList VolumeBooster::getVolumeBoostCommand(std::string inputPath,
                                                                 std::string outputPath,
                                                                 StreamType streamType,
                                                                 double volume) const
{
    const std::string gain = "volume=" + ArgumentText::sixDecimals(volume);
    if (streamType == StreamType::VIDEO) {
        return {"-i", PathArgument::of(inputPath), "-vcodec", "copy", "-af",
                gain, PathArgument::of(outputPath)};
    }
    return {"-i", PathArgument::of(inputPath), "-filter:a", gain, PathArgument::of(outputPath)};
}
