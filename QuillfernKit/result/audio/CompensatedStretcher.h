#pragma once

#include <rubberband/RubberBandStretcher.h>

#include <array>
#include <memory>
#include <vector>

namespace QuillfernKit {

// A realtime Rubber Band stretcher whose output is trimmed or padded so that
// it stays in step with its input. The stretcher's delay depends on its
// ratios, so every ratio change is compensated here; two stems fed the same
// input frames therefore come out aligned whatever their pitches. Used from
// one thread only; nothing here allocates after construction.
class CompensatedStretcher
{
public:
    static constexpr int channels = 2;

    using Options = RubberBand::RubberBandStretcher::Options;

    // `options` without the realtime flag, which is always set.
    CompensatedStretcher(int sampleRate, int maxBlockFrames, Options options);

    // Grows the stretcher's buffers for every ratio pair up to these
    // extremes now, so that no later ratio change allocates.
    void reserve(double minTimeRatio, double maxTimeRatio, double minPitchScale,
                 double maxPitchScale);
    // Starts over: no input seen, the given ratios, the start pad fed and the
    // start delay queued for trimming. The pad is the end of the
    // `historyFrames` interleaved frames of `history`, after silence where
    // they do not reach back far enough.
    void restart(double timeRatio, double pitchScale, const float *history = nullptr,
                 int historyFrames = 0);
    // Changes the ratios of a running stretcher and compensates the change
    // of its delay.
    void setRatios(double timeRatio, double pitchScale);

    // Frames of input to feed before `frames` frames of output can be taken;
    // 0 when they can be taken now. Never more than the block size.
    int inputWanted(int frames) const;
    // Interleaved stereo input; at most the block size; null feeds silence.
    void feed(const float *interleaved, int frames);
    // Adds `frames` frames of output times `gain` into interleaved `out`;
    // only after inputWanted(frames) returned 0.
    void addOutput(float *out, int frames, float gain);

private:
    int framesFromStretcher(int frames) const;
    void drop(int frames);
    int retrieve(int frames);

    RubberBand::RubberBandStretcher m_stretcher;
    int m_maxBlockFrames;
    double m_timeRatio = 1.0;
    double m_pitchScale = 1.0;
    // Positive: output frames still to drop; negative: silent frames still
    // to insert before the stretcher's output.
    long m_delayAdjust = 0;
    std::array<std::vector<float>, channels> m_planes;
    std::array<float *, channels> m_planePointers{};
};

} // namespace QuillfernKit
