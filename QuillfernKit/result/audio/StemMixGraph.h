#pragma once

#include "AudioRenderSource.h"
#include "CompensatedStretcher.h"
#include "MixHistory.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace QuillfernKit {

class StemDecoder;
struct StemBlock;

// The render chain of the two-stem mixer: each stem's decoded frames go
// through its own pitch stretcher and are scaled by the stem's volume; the
// sum goes through one tempo stretcher, which is left out at exactly normal
// speed so that changes there are heard without its delay. Keeping the tempo out of the stem
// stretchers keeps the stems aligned at every speed: a stretcher's residual
// delay depends on its whole stretch, and here only the pitch differs
// between the stems. Control calls come from one
// control thread and reach the render thread through atomics only; render()
// allocates nothing and takes no lock.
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
    struct StemState
    {
        StemDecoder *decoder = nullptr;
        bool ended = false;
        int blockOffset = 0;
        std::vector<float> input;
    };

    void takeSchedule(std::uint64_t schedule);
    void applyRatios();
    bool renderChunk(float *out, int frames);
    bool renderTempoChunk(float *out, int frames);
    bool takeSum(float *out, int frames);
    bool mixStems(int frames);
    void restartTempoStage();
    bool fill(Stem stem, int frames);
    bool pull(StemState &state, int frames);
    int framesReady(StemState &state, int wanted);
    void copyFrames(StemState &state, int frames);

    int m_sampleRate;
    std::uint64_t m_nextSchedule = 0;
    std::atomic<std::uint64_t> m_schedule{0};
    std::atomic<bool> m_playing{false};
    std::array<std::atomic<float>, 2> m_volumes;
    std::array<std::atomic<double>, 2> m_pitchScales;
    std::atomic<double> m_tempo{1.0};
    static_assert(std::atomic<double>::is_always_lock_free);
    static_assert(std::atomic<float>::is_always_lock_free);

    // Render thread only.
    std::uint64_t m_currentSchedule = 0;
    std::array<StemState, 2> m_stems;
    std::array<CompensatedStretcher, 2> m_pitchStages;
    CompensatedStretcher m_tempoStage;
    bool m_tempoBypassed = true;
    std::vector<float> m_sum;
    std::vector<float> m_tempoInput;
    MixHistory m_history;
    // Index of the next frame of the sum to go out or into the tempo stage.
    long long m_cursor = 0;
    std::vector<float> m_pad;
    std::array<double, 2> m_appliedPitchScales{1.0, 1.0};
    double m_appliedTempo = 1.0;
    double m_clock = 0.0;

    std::atomic<std::uint64_t> m_clockSchedule{0};
    std::atomic<long long> m_clockFrames{0};
};

} // namespace QuillfernKit
