#pragma once

#include <cstdint>
#include <string>

// One stem of a mix: its file, its own gain and pitch shift, and its sample rate.
struct MixAudioFileConfig
{
    std::string filePath;
    double volume = 1.0;
    float semitones = 0.0F;
    std::int32_t sampleRate = 44100;
};
