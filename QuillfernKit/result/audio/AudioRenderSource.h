#pragma once

namespace QuillfernKit {

// What an audio output pulls its frames from. renderAudio() runs on the
// output's thread and must neither allocate nor wait.
class AudioRenderSource
{
public:
    virtual ~AudioRenderSource() = default;
    // Fills `frames` interleaved stereo float frames.
    virtual void renderAudio(float *out, int frames) = 0;
};

} // namespace QuillfernKit
