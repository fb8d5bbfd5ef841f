#include "arguments/ThumbnailCommandBuilder.h"

ArgumentList ThumbnailCommandBuilder::build(const std::string &inputPath, int width, int height,
                                            const std::string &outputPath) const
{
    return {"-i",        inputPath,
            "-vf",       "thumbnail,scale=" + std::to_string(width) + ":" + std::to_string(height),
            "-frames:v", "1",
            "-q:v",      "2",
            outputPath};
}
