#pragma once

#include "AudioOutput.h"

#include <atomic>
#include <thread>
#include <vector>

namespace QuillfernKit {

// Takes frames from its source at real time and drops them, for machines
// without a sound device.
class NullAudioOutput : public AudioOutput
{
public:
    static constexpr int periodMilliseconds = 10;

    NullAudioOutput(AudioRenderSource &source, int sampleRate);
    ~NullAudioOutput() override;

    void resume() override;
    void suspend() override;
    int bufferFrames() const override { return m_periodFrames; }
    bool isDevice() const override { return false; }

private:
    void run();

    AudioRenderSource &m_source;
    int m_periodFrames;
    std::vector<float> m_buffer;
    enum class State { suspended, running, quitting };
    std::atomic<State> m_state{State::suspended};
    std::thread m_thread;
};

} // namespace QuillfernKit
