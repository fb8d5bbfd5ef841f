#pragma once

#include "TestMedia.h"

#include <filesystem>
#include <string>

// Stereo WAV stems with their sound on one channel only, so that two stems
// stay apart in the rendered mix: the vocal stems here sound on the left,
// the instrumental stems on the right.
class MixerTestStems
{
public:
    enum Channel { left = 0, right = 1 };

    explicit MixerTestStems(const std::filesystem::path &folder);

    // A steady tone.
    std::filesystem::path tone(const std::string &name, Channel channel, double frequency,
                               double seconds, int sampleRate = 44100) const;
    // 20-ms tone bursts starting every `period` seconds from 0.
    std::filesystem::path bursts(const std::string &name, Channel channel, double frequency,
                                 double seconds, int sampleRate = 44100, double period = 0.5) const;

    // Tone pulses under a bell-shaped envelope (5 ms deviation) centred
    // 30 ms after every multiple of `period`. A stretcher smears a pulse
    // evenly, so its energy centre shows where the stretcher put it; a
    // hard-edged burst's centre also moves with how its attack is kept.
    std::filesystem::path pulses(const std::string &name, Channel channel, double frequency,
                                 double seconds, int sampleRate = 44100, double period = 0.5) const;

private:
    std::filesystem::path make(const std::string &name, Channel channel,
                               const std::string &expression, double seconds, int sampleRate) const;

    TarnwickTest::TestMedia m_media;
};
