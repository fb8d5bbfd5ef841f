#pragma once

#include "AudioRenderSource.h"
#include "StemVoice.h"
#include "StretcherPool.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace QuillfernKit {

class StemDecoder;

// The render chain of the two-stem mixer: each stem goes through its own
// voice, which does the stem's pitch and the shared tempo in one stretcher,
// and is scaled by the stem's volume after it, so that a volume change is
// heard without the stretcher's delay. Any pitch or tempo change restarts
// both voices on the same input frame, which keeps the stems aligned. A
// control call that needs new stretchers starts them before it returns (a
// few milliseconds), so the render thread only takes them up. Control calls
// come from one control thread and reach the render thread through atomics
// only; render() allocates nothing and takes no lock.
class StemMixGraph : public AudioRenderSource
{
public:
    static constexpr int maxBlockFrames = 1024;
    // The range of the stretchers; values beyond are taken as the limit.
    static constexpr double maxPitchScale = 4.0;
    static constexpr double minTempo = 0.1;
    static constexpr double maxTempo = 4.0;
    enum Stem { vocals = 0, instruments = 1 };

    // Both decoders deliver frames at `sampleRate`.
    StemMixGraph(StemDecoder &vocalsDecoder, StemDecoder &instrumentsDecoder, int sampleRate,
                 bool finerEngine = false);

    int sampleRate() const { return m_sampleRate; }

    // Control thread. Both stems from `seconds` on; the clock restarts at 0.
    void schedule(double seconds);
    // Control thread. Nothing scheduled: silence until the next schedule.
    void unschedule();
    void setPlaying(bool playing) { m_playing.store(playing, std::memory_order_release); }
    bool isPlaying() const { return m_playing.load(std::memory_order_acquire); }
    void setVolume(Stem stem, float volume) { m_volumes[stem].store(volume); }
    void setPitchScale(Stem stem, double scale);
    // Playback speed as a factor (1.5 plays half as fast again).
    void setTempo(double tempo);

    // Frames of input played since the current schedule began, at the
    // graph's rate; 0 until the render thread has taken the schedule up.
    long long playedFrames() const;

    // Render thread. Fills `frames` frames; returns how many carry audio
    // (the rest are silent because a decoder has not caught up yet).
    int render(float *out, int frames);
    void renderAudio(float *out, int frames) override { render(out, frames); }

private:
    void prepareStretchers();
    bool takeSchedule(std::uint64_t schedule);
    void applyRatios();
    bool takeStretchers(double tempo, const std::array<double, 2> &pitchScales,
                        std::array<CompensatedStretcher *, 2> &stretchers);
    void putBack(std::array<CompensatedStretcher *, 2> &stretchers);
    bool renderChunk(float *out, int frames);

    int m_sampleRate;
    std::uint64_t m_nextSchedule = 0;
    std::atomic<std::uint64_t> m_schedule{0};
    std::atomic<bool> m_playing{false};
    std::array<std::atomic<float>, 2> m_volumes;
    std::array<std::atomic<double>, 2> m_pitchScales;
    std::atomic<double> m_tempo{1.0};
    static_assert(std::atomic<double>::is_always_lock_free);
    static_assert(std::atomic<float>::is_always_lock_free);

    StretcherPool m_pool;
    // Control thread only: the ratios last asked for.
    double m_requestedTempo = 1.0;
    std::array<double, 2> m_requestedPitchScales{1.0, 1.0};

    // Render thread only.
    std::uint64_t m_currentSchedule = 0;
    std::array<StemVoice, 2> m_voices;
    std::array<double, 2> m_appliedPitchScales{1.0, 1.0};
    double m_appliedTempo = 1.0;
    // Input frames played since the schedule began.
    double m_clock = 0.0;

    std::atomic<std::uint64_t> m_clockSchedule{0};
    std::atomic<long long> m_clockFrames{0};
};

} // namespace QuillfernKit
