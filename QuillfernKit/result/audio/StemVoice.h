#pragma once

#include "StemInput.h"

#include <array>
#include <cstdint>
#include <vector>

namespace QuillfernKit {

class CompensatedStretcher;
class StretcherPool;

// One stem's way from its input to the mix: straight through at its own
// pitch and normal speed, else through one stretcher that does the stem's
// pitch and the shared tempo. A change of either starts a new way on the
// input frame being played, through a stretcher freshly started at the new
// ratios (see StretcherPool); the way before the change fades out meanwhile.
// A running stretcher's ratios never change, so two voices changed on the
// same input frame stay within the few milliseconds by which the
// stretcher's true delay differs between their pitches. Render thread only;
// nothing allocates after construction.
class StemVoice
{
public:
    static constexpr int fadeFrames = 512;

    // Stretchers the voice has finished with go back to `pool`.
    StemVoice(StemDecoder &decoder, StretcherPool &pool);

    // At its own pitch and normal speed a stem goes straight through.
    static bool isStretched(double timeRatio, double pitchScale)
    {
        return timeRatio != 1.0 || pitchScale != 1.0;
    }

    StemDecoder &decoder() { return m_input.decoder(); }

    // A new schedule: the stem from its frame 0, at once, through
    // `stretcher` (null when the stem is not stretched).
    void start(std::uint64_t schedule, CompensatedStretcher *stretcher);
    // Goes on from input frame `position` through `stretcher` (null when the
    // stem is not stretched), fading over from the current way in the next
    // fadeFrames frames; never during a fade.
    void change(long long position, CompensatedStretcher *stretcher);
    // Frames left until the current fade ends; 0 when none is running.
    int fadeLeft() const { return m_fadeLeft; }

    // Takes the input needed for the next `frames` frames of output; false
    // when the decoder has not caught up yet.
    bool prepare(int frames);
    // Adds the next `frames` frames times `gain` into interleaved `out`;
    // only after prepare(frames) returned true, and never past the end of
    // a fade.
    void addOutput(float *out, int frames, float gain);

private:
    struct Way
    {
        // Null when the way goes straight through.
        CompensatedStretcher *stretcher = nullptr;
        // The next input frame this way reads.
        long long cursor = 0;
    };

    void release(Way &way);
    bool prepareWay(Way &way, int frames);
    void addWay(Way &way, float *out, int frames, float gainFrom, float gainTo);

    StemInput m_input;
    StretcherPool &m_pool;
    std::array<Way, 2> m_ways;
    int m_current = 0;
    int m_fadeLeft = 0;
    std::vector<float> m_frames;
    std::vector<float> m_lead;
};

} // namespace QuillfernKit
