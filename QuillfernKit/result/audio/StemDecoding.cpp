#include "StemDecoding.h"

#include "MediaCodecs.h"

namespace QuillfernKit {

std::unique_ptr<StemDecoding> StemDecoding::open(const std::string &path, int outputSampleRate)
{
    return MediaCodecs::instance().openStem(path, outputSampleRate);
}

} // namespace QuillfernKit
