#include "StemVoice.h"

#include "CompensatedStretcher.h"
#include "StemDecoder.h"
#include "StretcherPool.h"

#include <algorithm>

namespace QuillfernKit {

namespace {

constexpr int channels = StemBlock::channels;
constexpr int blockFrames = StemBlock::maxFrames;
// The frames just played that a new stretcher is fed before the frame it
// starts on: about two of its analysis windows.
constexpr int leadFrames = 2048;

} // namespace

StemVoice::StemVoice(StemDecoder &decoder, StretcherPool &pool)
    : m_input(decoder), m_pool(pool), m_frames(blockFrames * channels, 0.0f),
      m_lead(leadFrames * channels, 0.0f)
{
}

void StemVoice::start(std::uint64_t schedule, CompensatedStretcher *stretcher)
{
    m_input.start(schedule);
    m_fadeLeft = 0;
    for (Way &way : m_ways) {
        release(way);
    }
    m_ways[m_current] = Way{stretcher, 0};
}

void StemVoice::change(long long position, CompensatedStretcher *stretcher)
{
    m_current = 1 - m_current;
    m_fadeLeft = fadeFrames;
    release(m_ways[m_current]);
    m_ways[m_current] = Way{stretcher, position};
    if (stretcher) {
        m_input.recall(position - leadFrames, leadFrames, m_lead.data());
        stretcher->lead(m_lead.data(), leadFrames);
    }
}

void StemVoice::release(Way &way)
{
    if (way.stretcher) {
        m_pool.giveBack(way.stretcher);
        way.stretcher = nullptr;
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
    if (!way.stretcher) {
        return m_input.fetch(way.cursor + frames);
    }
    while (const int wanted = way.stretcher->inputWanted(frames)) {
        if (!m_input.fetch(way.cursor + wanted)) {
            return false;
        }
        m_input.recall(way.cursor, wanted, m_frames.data());
        way.stretcher->feed(m_frames.data(), wanted);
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
    Way &fading = m_ways[1 - m_current];
    addWay(fading, out, frames, gain - inFrom, gain - inTo);
    addWay(m_ways[m_current], out, frames, inFrom, inTo);
    if (m_fadeLeft == 0) {
        release(fading);
    }
}

void StemVoice::addWay(Way &way, float *out, int frames, float gainFrom, float gainTo)
{
    if (way.stretcher) {
        way.stretcher->addOutput(out, frames, gainFrom, gainTo);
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
