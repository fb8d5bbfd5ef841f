#pragma once

#include <rubberband/RubberBandStretcher.h>

#include <array>
#include <memory>
#include <vector>

namespace QuillfernKit {

// A realtime Rubber Band stretcher whose output is trimmed so that it stays
// in step with its input: every start feeds the stretcher's preferred pad
// and drops its start delay, which depends on the ratios. Two stems started
// on the same input frame therefore come out aligned whatever their
// pitches. Its ratios are set only when it starts over: a running
// stretcher's delay moves by an amount it does not report when its ratios
// change. Used from one thread only; nothing here allocates after
// construction.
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
    // The pitch method for the next restart (one of the OptionPitch flags).
    void setPitchOption(Options option) { m_stretcher.setPitchOption(option); }
    // Starts over: no input seen, the given ratios, the start pad fed and the
    // start delay queued for trimming. The pad is the end of the
    // `historyFrames` interleaved frames of `history`, after silence where
    // they do not reach back far enough.
    void restart(double timeRatio, double pitchScale, const float *history = nullptr,
                 int historyFrames = 0);
    // Frames of input to feed before `frames` frames of output can be taken;
    // 0 when they can be taken now. Never more than the block size.
    int inputWanted(int frames) const;
    // Interleaved stereo input; at most the block size; null feeds silence.
    void feed(const float *interleaved, int frames);
    // Adds `frames` frames of output into interleaved `out`, scaled by a
    // gain going linearly from `gainFrom` to `gainTo`; only after
    // inputWanted(frames) returned 0.
    void addOutput(float *out, int frames, float gainFrom, float gainTo);

private:
    void drop(int frames);
    int retrieve(int frames);

    RubberBand::RubberBandStretcher m_stretcher;
    int m_maxBlockFrames;
    // Output frames still to drop.
    long m_delay = 0;
    std::array<std::vector<float>, channels> m_planes;
    std::array<float *, channels> m_planePointers{};
};

} // namespace QuillfernKit
