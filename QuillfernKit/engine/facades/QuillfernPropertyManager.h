#pragma once

#include "facades/EnginePropertyManager.h"

// The separation job's way into the engine.
class QuillfernPropertyManager : public EnginePropertyManager
{
public:
    // The extraction list of audio-only entry index, between the paths the
    // audio converter manager reports for it.
    ArgumentList getAudioConvertCommand(int index);
};
