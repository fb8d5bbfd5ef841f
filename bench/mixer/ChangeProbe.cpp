#include "ChangeProbe.h"

#include "audio/StemMixGraph.h"

#include <cmath>

ChangeProbe::ChangeProbe(QuillfernKit::StemMixGraph &graph, int sampleRate)
    : m_graph(graph), m_sampleRate(sampleRate)
{
}

void ChangeProbe::watch(Watch what)
{
    m_seen.store(false);
    m_watch.store(what);
}

bool ChangeProbe::seen(Clock::time_point &when) const
{
    if (!m_seen.load()) {
        return false;
    }
    when = Clock::time_point(Clock::duration(m_seenAt.load()));
    return true;
}

// A 440 Hz tone at 44.1 kHz has a period of about 100 frames; an octave up,
// about 50.
bool ChangeProbe::carriesChange(float sample)
{
    const Watch watch = m_watch.load(std::memory_order_relaxed);
    if (watch == Watch::sound) {
        return std::abs(sample) > 1e-3f;
    }
    bool change = false;
    if (m_previous < 0.0f && sample >= 0.0f) {
        if (m_sinceCrossing > 0) {
            change = watch == Watch::octaveUp && m_lastPeriod > 0 && m_sinceCrossing < 75 &&
                     m_lastPeriod < 75;
            m_lastPeriod = m_sinceCrossing;
        }
        m_sinceCrossing = 0;
    }
    if (m_sinceCrossing >= 0) {
        ++m_sinceCrossing;
    }
    m_previous = sample;
    return change;
}

void ChangeProbe::renderAudio(float *out, int frames)
{
    const auto start = Clock::now();
    m_graph.render(out, frames);
    if (m_seen.load(std::memory_order_relaxed) ||
        m_watch.load(std::memory_order_relaxed) == Watch::nothing) {
        return;
    }
    for (int frame = 0; frame < frames; ++frame) {
        if (carriesChange(out[frame * 2])) {
            const auto offset = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(double(frame) / m_sampleRate));
            m_seenAt.store((start + offset).time_since_epoch().count());
            m_seen.store(true);
            return;
        }
    }
}
