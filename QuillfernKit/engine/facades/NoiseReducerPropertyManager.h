#pragma once

#include "facades/EnginePropertyManager.h"

// The noise-reduction job's way into the engine.
class NoiseReducerPropertyManager : public EnginePropertyManager
{
public:
    // The conversion list of the audio entry the stream type routes to.
    ArgumentList getAudioConvertCommand(int index) const;
    // The whole-file conversion list of video entry index.
    ArgumentList getVideoConvertCommand(int index) const;
    // A volume without an entry changes nothing.
    void updateAudioVolume(float volume);
    void updateAudioVolume(int index, float volume);
};
