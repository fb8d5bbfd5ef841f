#pragma once

#include <memory>
#include <string>
#include <vector>

namespace QuillfernKit {

// The decoding side of a stem decoder: the first audio stream of a file as
// interleaved float stereo at a given rate.
class StemDecoding
{
public:
    // Throws std::runtime_error with the reason when the file cannot be read
    // (or the media decoders cannot be loaded). An output rate of 0 keeps the
    // file's own rate.
    static std::unique_ptr<StemDecoding> open(const std::string &path, int outputSampleRate);

    virtual ~StemDecoding() = default;

    virtual int nativeSampleRate() const = 0;
    virtual long long nativeFrames() const = 0;
    // Moves to `seconds` from the start; the next frames decoded start there.
    virtual void seek(double seconds) = 0;
    // Appends the next decoded frames to `out`; false once the stem has
    // nothing more (everything left has been appended).
    virtual bool decodeMore(std::vector<float> &out) = 0;
};

} // namespace QuillfernKit
