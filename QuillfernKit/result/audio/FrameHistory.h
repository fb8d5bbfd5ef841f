#pragma once

#include <algorithm>
#include <vector>

namespace QuillfernKit {

// The latest frames of a stem's input, by their index since the schedule
// began, so that a new stretcher can be led in on the audio just played and
// the way out before a change can go on reading while it fades. Allocated
// once.
class FrameHistory
{
public:
    static constexpr int channels = 2;

    explicit FrameHistory(int capacityFrames)
        : m_capacity(capacityFrames), m_samples(static_cast<size_t>(capacityFrames) * channels)
    {
    }

    void clear() { m_total = 0; }
    long long total() const { return m_total; }
    long long oldest() const { return std::max(0LL, m_total - m_capacity); }

    void append(const float *interleaved, int frames)
    {
        for (int frame = 0; frame < frames; ++frame, ++m_total) {
            std::copy_n(interleaved + frame * channels, channels, slot(m_total));
        }
    }

    // Frames from index `first` on; frames before the schedule began, or
    // no longer held, read as silence.
    void copy(long long first, int frames, float *out) const
    {
        for (int frame = 0; frame < frames; ++frame) {
            const long long index = first + frame;
            if (index < oldest() || index >= m_total) {
                std::fill_n(out + frame * channels, channels, 0.0f);
            } else {
                std::copy_n(slot(index), channels, out + frame * channels);
            }
        }
    }

private:
    float *slot(long long index) { return m_samples.data() + (index % m_capacity) * channels; }
    const float *slot(long long index) const
    {
        return m_samples.data() + (index % m_capacity) * channels;
    }

    long long m_capacity;
    std::vector<float> m_samples;
    long long m_total = 0;
};

} // namespace QuillfernKit
