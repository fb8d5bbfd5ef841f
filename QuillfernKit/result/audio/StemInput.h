#pragma once

#include "FrameHistory.h"

#include <cstdint>
#include <vector>

namespace QuillfernKit {

class StemDecoder;

// A stem's decoded frames by their index since the current schedule began.
// Fresh frames come from the decoder's queue and stay in a history, so the
// frames just played can be read again. Past the stem's end every frame is
// silent. Render thread only; allocates nothing after construction.
class StemInput
{
public:
    explicit StemInput(StemDecoder &decoder);

    StemDecoder &decoder() { return m_decoder; }

    // A new schedule: its first frame becomes index 0.
    void start(std::uint64_t schedule);
    // Takes frames from the decoder until every frame before `end` is held;
    // false when the decoder has not caught up yet.
    bool fetch(long long end);
    // Held frames from `first` on; frames not held read as silence.
    void recall(long long first, int frames, float *out) const;

private:
    int framesReady(int wanted);
    void copyFrames(int frames);

    StemDecoder &m_decoder;
    std::uint64_t m_schedule = 0;
    bool m_ended = false;
    int m_blockOffset = 0;
    FrameHistory m_history;
    std::vector<float> m_block;
};

} // namespace QuillfernKit
