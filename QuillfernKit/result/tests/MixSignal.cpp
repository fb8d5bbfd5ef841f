#include "MixSignal.h"

#include <algorithm>
#include <cmath>

MixSignal::MixSignal(std::vector<float> interleaved, int sampleRate)
    : m_samples(std::move(interleaved)), m_sampleRate(sampleRate)
{
}

double MixSignal::seconds() const
{
    return static_cast<double>(m_samples.size() / 2) / m_sampleRate;
}

long MixSignal::frameAt(double seconds) const
{
    const auto frames = static_cast<long>(m_samples.size() / 2);
    return std::clamp(static_cast<long>(std::lround(seconds * m_sampleRate)), 0L, frames);
}

double MixSignal::frequency(int channel, double from, double to) const
{
    const long first = frameAt(from);
    const long last = frameAt(to);
    long firstCrossing = -1;
    long lastCrossing = -1;
    int crossings = 0;
    for (long frame = first + 1; frame < last; ++frame) {
        if (sample(frame - 1, channel) < 0.0f && sample(frame, channel) >= 0.0f) {
            if (firstCrossing < 0) {
                firstCrossing = frame;
            } else {
                ++crossings;
            }
            lastCrossing = frame;
        }
    }
    if (crossings == 0) {
        return 0.0;
    }
    return crossings * static_cast<double>(m_sampleRate) / (lastCrossing - firstCrossing);
}

double MixSignal::rms(int channel, double from, double to) const
{
    const long first = frameAt(from);
    const long last = frameAt(to);
    double sum = 0.0;
    for (long frame = first; frame < last; ++frame) {
        sum += sample(frame, channel) * sample(frame, channel);
    }
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

double MixSignal::lastSoundAt(int channel, double level) const
{
    for (auto frame = static_cast<long>(m_samples.size() / 2) - 1; frame >= 0; --frame) {
        if (std::abs(sample(frame, channel)) > level) {
            return static_cast<double>(frame) / m_sampleRate;
        }
    }
    return -1.0;
}

// A burst is a run of 2-ms windows louder than a tenth of the bursts' level,
// with gaps under 20 ms inside it; its centre weighs every window by its
// energy.
std::vector<double> MixSignal::burstCentres(int channel) const
{
    const long window = m_sampleRate / 500;
    const double loudEnergy = 0.05 * 0.05 * static_cast<double>(window);
    const int longestGap = 10;
    const auto frames = static_cast<long>(m_samples.size() / 2);
    std::vector<double> centres;
    double weighted = 0.0;
    double total = 0.0;
    int quiet = 0;
    for (long start = 0; start + window <= frames; start += window) {
        double energy = 0.0;
        for (long frame = start; frame < start + window; ++frame) {
            energy += sample(frame, channel) * sample(frame, channel);
        }
        if (energy > loudEnergy) {
            const double middle = (static_cast<double>(start) + window / 2.0) / m_sampleRate;
            weighted += middle * energy;
            total += energy;
            quiet = 0;
        } else if (total > 0.0 && ++quiet > longestGap) {
            centres.push_back(weighted / total);
            weighted = 0.0;
            total = 0.0;
        }
    }
    if (total > 0.0) {
        centres.push_back(weighted / total);
    }
    return centres;
}

double MixSignal::largestStep(int channel) const
{
    double largest = 0.0;
    for (long frame = 1; frame < static_cast<long>(m_samples.size() / 2); ++frame) {
        largest = std::max(largest, static_cast<double>(std::abs(sample(frame, channel) -
                                                                 sample(frame - 1, channel))));
    }
    return largest;
}
