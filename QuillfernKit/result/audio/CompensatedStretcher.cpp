#include "CompensatedStretcher.h"

#include <algorithm>
#include <cmath>

namespace QuillfernKit {

CompensatedStretcher::CompensatedStretcher(int sampleRate, int maxBlockFrames, bool finerEngine)
    : m_stretcher(VoiceStretcherFactory::create(sampleRate, maxBlockFrames, finerEngine)),
      m_maxBlockFrames(maxBlockFrames)
{
    for (int channel = 0; channel < channels; ++channel) {
        m_planes[channel].assign(static_cast<size_t>(maxBlockFrames), 0.0f);
        m_planePointers[channel] = m_planes[channel].data();
    }
}

void CompensatedStretcher::reserve(double minTimeRatio, double maxTimeRatio, double minPitchScale,
                                   double maxPitchScale)
{
    for (const double timeRatio : {minTimeRatio, maxTimeRatio}) {
        for (const double pitchScale : {minPitchScale, maxPitchScale}) {
            m_stretcher->setTimeRatio(timeRatio);
            m_stretcher->setPitchScale(pitchScale);
        }
    }
    m_stretcher->setTimeRatio(1.0);
    m_stretcher->setPitchScale(1.0);
}

// The pad, then silence until the stretcher has made output, which is when
// Rubber Band has set up everything it allocates; the output for all of it
// is dropped.
void CompensatedStretcher::start(double timeRatio, double pitchScale)
{
    m_stretcher->reset();
    m_timeRatio = timeRatio;
    m_pitchScale = pitchScale;
    VoiceStretcherFactory::setRatios(*m_stretcher, timeRatio, pitchScale);
    feed(nullptr, static_cast<int>(m_stretcher->getPreferredStartPad()));
    long long warmFrames = 0;
    while (m_stretcher->available() <= 0) {
        const auto required = static_cast<int>(m_stretcher->getSamplesRequired());
        const int frames = std::clamp(required, 64, m_maxBlockFrames);
        feed(nullptr, frames);
        warmFrames += frames;
    }
    m_delay = static_cast<long>(m_stretcher->getStartDelay()) +
              std::lround(static_cast<double>(warmFrames) * timeRatio);
}

void CompensatedStretcher::lead(const float *interleaved, int frames)
{
    feed(interleaved, frames);
    m_delay += std::lround(static_cast<double>(frames) * m_timeRatio);
}

int CompensatedStretcher::inputWanted(int frames) const
{
    if (m_stretcher->available() >= frames + m_delay) {
        return 0;
    }
    const auto required = static_cast<int>(m_stretcher->getSamplesRequired());
    return std::clamp(required, 64, m_maxBlockFrames);
}

void CompensatedStretcher::feed(const float *interleaved, int frames)
{
    for (int done = 0; done < frames;) {
        const int chunk = std::min(frames - done, m_maxBlockFrames);
        for (int channel = 0; channel < channels; ++channel) {
            float *plane = m_planes[channel].data();
            if (!interleaved) {
                std::fill(plane, plane + chunk, 0.0f);
                continue;
            }
            for (int frame = 0; frame < chunk; ++frame) {
                plane[frame] = interleaved[(done + frame) * channels + channel];
            }
        }
        m_stretcher->process(m_planePointers.data(), static_cast<size_t>(chunk), false);
        done += chunk;
    }
}

int CompensatedStretcher::retrieve(int frames)
{
    return static_cast<int>(
        m_stretcher->retrieve(m_planePointers.data(), static_cast<size_t>(frames)));
}

void CompensatedStretcher::drop(int frames)
{
    while (frames > 0) {
        const int got = retrieve(std::min(frames, m_maxBlockFrames));
        if (got <= 0) {
            return;
        }
        frames -= got;
        m_delay -= got;
    }
}

void CompensatedStretcher::addOutput(float *out, int frames, float gainFrom, float gainTo)
{
    if (m_delay > 0) {
        drop(static_cast<int>(m_delay));
    }
    const int got = retrieve(frames);
    const float step = frames > 0 ? (gainTo - gainFrom) / static_cast<float>(frames) : 0.0f;
    for (int channel = 0; channel < channels; ++channel) {
        const float *plane = m_planes[channel].data();
        for (int frame = 0; frame < got; ++frame) {
            out[frame * channels + channel] +=
                plane[frame] * (gainFrom + step * static_cast<float>(frame));
        }
    }
}

} // namespace QuillfernKit
