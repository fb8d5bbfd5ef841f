#pragma once

#include <memory>

namespace QuillfernKit {

class AudioRenderSource;

// Where the mixer's frames go: a sound device, or a null output that takes
// them at real time when there is none. Both pull from their source on a
// thread of their own.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;

    // The default sound device, or the null output when it cannot be opened.
    static std::unique_ptr<AudioOutput> open(AudioRenderSource &source, int sampleRate);

    virtual void resume() = 0;
    virtual void suspend() = 0;
    // Frames the output holds between rendering and the speaker.
    virtual int bufferFrames() const = 0;
    virtual bool isDevice() const = 0;

    // The buffer asked of a sound device. PulseAudio grants about three
    // quarters of it, and Qt's PulseAudio sink only pulls while the granted
    // buffer holds one of its 20-ms periods, so this asks for a little more
    // to be granted about 20 ms.
    static constexpr int requestedBufferMilliseconds = 28;
};

} // namespace QuillfernKit
