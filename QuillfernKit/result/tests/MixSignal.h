#pragma once

#include <vector>

// Measurements on a rendered interleaved stereo mix.
class MixSignal
{
public:
    MixSignal(std::vector<float> interleaved, int sampleRate);

    int sampleRate() const { return m_sampleRate; }
    double seconds() const;
    // Frequency of the tone on `channel` between two times, from its
    // zero crossings.
    double frequency(int channel, double from, double to) const;
    // Root mean square of `channel` between two times.
    double rms(int channel, double from, double to) const;
    // Time of the last sample of `channel` louder than `level`; -1 if none.
    double lastSoundAt(int channel, double level = 0.05) const;
    // Energy centre of every tone burst on `channel`, in seconds.
    std::vector<double> burstCentres(int channel) const;
    // The largest change of `channel` from one frame to the next.
    double largestStep(int channel) const;

private:
    float sample(long frame, int channel) const { return m_samples[frame * 2 + channel]; }
    long frameAt(double seconds) const;

    std::vector<float> m_samples;
    int m_sampleRate;
};
