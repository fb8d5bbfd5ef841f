#pragma once

#include "audio/AudioRenderSource.h"

#include <atomic>
#include <chrono>

namespace QuillfernKit {
class StemMixGraph;
}

// Renders through the mixer's graph and notes when the first frame carrying
// a change leaves it: a stem becoming audible, or the tone's period halving.
class ChangeProbe : public QuillfernKit::AudioRenderSource
{
public:
    enum class Watch { nothing, sound, octaveUp };
    using Clock = std::chrono::steady_clock;

    ChangeProbe(QuillfernKit::StemMixGraph &graph, int sampleRate);

    void watch(Watch what);
    // The time the changed frame was rendered, once seen.
    bool seen(Clock::time_point &when) const;

    void renderAudio(float *out, int frames) override;

private:
    bool carriesChange(float sample);

    QuillfernKit::StemMixGraph &m_graph;
    int m_sampleRate;
    std::atomic<Watch> m_watch{Watch::nothing};
    std::atomic<bool> m_seen{false};
    std::atomic<Clock::rep> m_seenAt{0};
    // Render thread: the period watch.
    float m_previous = 0.0f;
    long m_sinceCrossing = -1;
    long m_lastPeriod = 0;
};
