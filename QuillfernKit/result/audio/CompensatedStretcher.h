#pragma once

#include "VoiceStretcherFactory.h"

#include <array>
#include <memory>
#include <vector>

namespace QuillfernKit {

// A realtime Rubber Band stretcher whose output is trimmed so that it stays
// in step with its input: every start feeds the stretcher's preferred pad
// and drops its start delay, which depends on the ratios. Two stems started
// on the same input frame therefore come out aligned within what the
// stretcher's true delay differs between their pitches. Its ratios are set
// only when it starts over: a running stretcher's delay moves by an amount
// it does not report when its ratios change.
//
// Starting allocates inside Rubber Band (its resampler for the pitch ratio,
// its onset detector for a new window), so a stretcher is started away from
// the render thread and handed over ready: start() runs it until it has
// made its first output. Everything else is for the render thread, which
// then allocates nothing.
class CompensatedStretcher
{
public:
    static constexpr int channels = VoiceStretcherFactory::channels;

    // A stretcher of the mixer's voices (see VoiceStretcherFactory).
    CompensatedStretcher(int sampleRate, int maxBlockFrames, bool finerEngine);

    // Grows the stretcher's buffers for every ratio pair up to these
    // extremes now, so that later starts rarely need to.
    void reserve(double minTimeRatio, double maxTimeRatio, double minPitchScale,
                 double maxPitchScale);
    // Any thread but the render thread. Starts over at the given ratios and
    // the pitch method they call for, on silence; output begins with the
    // first frame fed after this, or after lead().
    void start(double timeRatio, double pitchScale);
    // Render thread, right after taking a started stretcher: feeds the
    // `frames` interleaved frames just before the first frame to come out,
    // so that the output starts on the audio around it instead of silence.
    void lead(const float *interleaved, int frames);
    double timeRatio() const { return m_timeRatio; }
    double pitchScale() const { return m_pitchScale; }

    // Frames of input to feed before `frames` frames of output can be taken;
    // 0 when they can be taken now. Never more than the block size.
    int inputWanted(int frames) const;
    // Interleaved stereo input; null feeds silence.
    void feed(const float *interleaved, int frames);
    // Adds `frames` frames of output into interleaved `out`, scaled by a
    // gain going linearly from `gainFrom` to `gainTo`; only after
    // inputWanted(frames) returned 0.
    void addOutput(float *out, int frames, float gainFrom, float gainTo);

private:
    void drop(int frames);
    int retrieve(int frames);

    std::unique_ptr<VoiceStretcherFactory::Stretcher> m_stretcher;
    int m_maxBlockFrames;
    double m_timeRatio = 1.0;
    double m_pitchScale = 1.0;
    // Output frames still to drop.
    long m_delay = 0;
    std::array<std::vector<float>, channels> m_planes;
    std::array<float *, channels> m_planePointers{};
};

} // namespace QuillfernKit
