#include "VoiceStretcherFactory.h"

namespace QuillfernKit {

namespace {

using Stretcher = VoiceStretcherFactory::Stretcher;

// The short window keeps what compensation leaves of a stretcher's delay to
// a few milliseconds.
Stretcher::Options voiceOptions(bool finerEngine)
{
    return Stretcher::OptionProcessRealTime | Stretcher::OptionWindowShort |
           Stretcher::OptionPitchHighConsistency |
           (finerEngine ? Stretcher::OptionEngineFiner : Stretcher::OptionEngineFaster);
}

// What compensation leaves of a stretcher's delay differs from one pitch to
// another, so two stems at different pitches sit a little apart. Measured on
// tone pulses between half and twice normal speed, that difference is
// smallest with the consistent method (which resamples after stretching at
// every pitch) from normal speed up, and with the high-speed method below.
// At normal pitch the high-speed method leaves the resampler out, which
// halves the cost of a change of speed alone, and lands where the
// consistent one does.
Stretcher::Options pitchMethod(double timeRatio, double pitchScale)
{
    return timeRatio > 1.0 || pitchScale == 1.0 ? Stretcher::OptionPitchHighSpeed
                                                : Stretcher::OptionPitchHighConsistency;
}

} // namespace

std::unique_ptr<Stretcher> VoiceStretcherFactory::create(int sampleRate, int maxBlockFrames,
                                                         bool finerEngine)
{
    auto stretcher = std::make_unique<Stretcher>(static_cast<size_t>(sampleRate), channels,
                                                 voiceOptions(finerEngine));
    stretcher->setDebugLevel(0);
    stretcher->setMaxProcessSize(static_cast<size_t>(maxBlockFrames));
    return stretcher;
}

void VoiceStretcherFactory::setRatios(Stretcher &stretcher, double timeRatio, double pitchScale)
{
    stretcher.setPitchOption(pitchMethod(timeRatio, pitchScale));
    stretcher.setTimeRatio(timeRatio);
    stretcher.setPitchScale(pitchScale);
}

} // namespace QuillfernKit
