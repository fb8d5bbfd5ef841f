#include "StemVoice.h"

#include "StemDecoder.h"

#include <algorithm>

namespace QuillfernKit {

namespace {

constexpr int channels = StemBlock::channels;
constexpr int blockFrames = StemBlock::maxFrames;
// More than any stretcher's preferred start pad.
constexpr int padFrames = 8192;

// What compensation leaves of a stretcher's delay differs from one pitch to
// another, so two stems at different pitches sit a little apart. Measured on
// tone pulses between half and twice normal speed, that difference is
// smallest with the consistent method (which resamples after stretching at
// every pitch) from normal speed up, and with the high-speed method below.
// At normal pitch the high-speed method leaves the resampler out, which
// halves the cost of a change of speed alone, and lands where the
// consistent one does. A stretcher only changes ratios when it starts over,
// so the method can follow them.
CompensatedStretcher::Options pitchMethod(double timeRatio, double pitchScale)
{
    using Stretcher = RubberBand::RubberBandStretcher;
    return timeRatio > 1.0 || pitchScale == 1.0 ? Stretcher::OptionPitchHighSpeed
                                                : Stretcher::OptionPitchHighConsistency;
}

} // namespace

StemVoice::StemVoice(StemDecoder &decoder, int sampleRate, CompensatedStretcher::Options options,
                     double minTimeRatio, double maxTimeRatio, double maxPitchScale)
    : m_input(decoder), m_ways{Way{CompensatedStretcher(sampleRate, blockFrames, options)},
                               Way{CompensatedStretcher(sampleRate, blockFrames, options)}},
      m_frames(blockFrames * channels, 0.0f), m_pad(padFrames * channels, 0.0f)
{
    for (Way &way : m_ways) {
        way.stretcher.reserve(minTimeRatio, maxTimeRatio, 1.0 / maxPitchScale, maxPitchScale);
    }
}

void StemVoice::start(std::uint64_t schedule, double timeRatio, double pitchScale)
{
    m_input.start(schedule);
    m_fadeLeft = 0;
    startWay(m_ways[m_current], 0, timeRatio, pitchScale);
}

void StemVoice::change(long long position, double timeRatio, double pitchScale)
{
    m_current = 1 - m_current;
    m_fadeLeft = fadeFrames;
    startWay(m_ways[m_current], position, timeRatio, pitchScale);
}

void StemVoice::startWay(Way &way, long long position, double timeRatio, double pitchScale)
{
    way.direct = !isStretched(timeRatio, pitchScale);
    way.cursor = position;
    if (!way.direct) {
        way.stretcher.setPitchOption(pitchMethod(timeRatio, pitchScale));
        m_input.recall(position - padFrames, padFrames, m_pad.data());
        way.stretcher.restart(timeRatio, pitchScale, m_pad.data(), padFrames);
    }
}

bool StemVoice::prepare(int frames)
{
    if (m_fadeLeft > 0 && !prepareWay(m_ways[1 - m_current], frames)) {
        return false;
    }
    return prepareWay(m_ways[m_current], frames);
}

bool StemVoice::prepareWay(Way &way, int frames)
{
    if (way.direct) {
        return m_input.fetch(way.cursor + frames);
    }
    while (const int wanted = way.stretcher.inputWanted(frames)) {
        if (!m_input.fetch(way.cursor + wanted)) {
            return false;
        }
        m_input.recall(way.cursor, wanted, m_frames.data());
        way.stretcher.feed(m_frames.data(), wanted);
        way.cursor += wanted;
    }
    return true;
}

void StemVoice::addOutput(float *out, int frames, float gain)
{
    if (m_fadeLeft == 0) {
        addWay(m_ways[m_current], out, frames, gain, gain);
        return;
    }
    const auto faded = [&](int left) {
        return gain * static_cast<float>(fadeFrames - left) / static_cast<float>(fadeFrames);
    };
    const float inFrom = faded(m_fadeLeft);
    m_fadeLeft = std::max(0, m_fadeLeft - frames);
    const float inTo = faded(m_fadeLeft);
    addWay(m_ways[1 - m_current], out, frames, gain - inFrom, gain - inTo);
    addWay(m_ways[m_current], out, frames, inFrom, inTo);
}

void StemVoice::addWay(Way &way, float *out, int frames, float gainFrom, float gainTo)
{
    if (!way.direct) {
        way.stretcher.addOutput(out, frames, gainFrom, gainTo);
        return;
    }
    m_input.recall(way.cursor, frames, m_frames.data());
    way.cursor += frames;
    const float step = (gainTo - gainFrom) / static_cast<float>(frames);
    for (int frame = 0; frame < frames; ++frame) {
        const float frameGain = gainFrom + step * static_cast<float>(frame);
        for (int channel = 0; channel < channels; ++channel) {
            out[frame * channels + channel] += m_frames[frame * channels + channel] * frameGain;
        }
    }
}

} // namespace QuillfernKit
