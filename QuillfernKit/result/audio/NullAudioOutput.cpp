#include "NullAudioOutput.h"

#include "AudioRenderSource.h"

#include <chrono>

namespace QuillfernKit {

NullAudioOutput::NullAudioOutput(AudioRenderSource &source, int sampleRate)
    : m_source(source), m_periodFrames(sampleRate * periodMilliseconds / 1000),
      m_buffer(static_cast<size_t>(m_periodFrames) * 2)
{
    m_thread = std::thread([this] { run(); });
}

NullAudioOutput::~NullAudioOutput()
{
    m_state.store(State::quitting);
    m_state.notify_all();
    m_thread.join();
}

void NullAudioOutput::resume()
{
    m_state.store(State::running);
    m_state.notify_all();
}

void NullAudioOutput::suspend()
{
    State running = State::running;
    m_state.compare_exchange_strong(running, State::suspended);
}

// Renders one period per period of wall time; the waits happen between
// renders, never inside one.
void NullAudioOutput::run()
{
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::milliseconds(periodMilliseconds);
    auto next = Clock::now();
    while (true) {
        State state = m_state.load();
        if (state == State::suspended) {
            m_state.wait(State::suspended);
            next = Clock::now();
            continue;
        }
        if (state == State::quitting) {
            return;
        }
        m_source.renderAudio(m_buffer.data(), m_periodFrames);
        next += period;
        std::this_thread::sleep_until(next);
    }
}

} // namespace QuillfernKit
