#pragma once

#include <rubberband/RubberBandStretcher.h>

#include <memory>

namespace QuillfernKit {

// Makes the Rubber Band stretchers of the mixer's voices: realtime stereo,
// the short window, the faster engine or the finer one, no debug output,
// and a pitch method chosen by the ratios at every start. The mixer
// benchmark makes its bare stretchers here too, so that it measures the
// mixer against the same stretching.
class VoiceStretcherFactory
{
public:
    using Stretcher = RubberBand::RubberBandStretcher;

    static constexpr int channels = 2;

    // Takes at most `maxBlockFrames` frames per process call.
    static std::unique_ptr<Stretcher> create(int sampleRate, int maxBlockFrames, bool finerEngine);
    // Sets the ratios and the pitch method they call for, on a stretcher
    // just made or reset.
    static void setRatios(Stretcher &stretcher, double timeRatio, double pitchScale);
};

} // namespace QuillfernKit
