#pragma once

#include "AudioOutput.h"

#include <QThread>

#include <memory>

class QAudioSink;

namespace QuillfernKit {

class RenderDevice;

// The default sound device through a QAudioSink in pull mode. The sink lives
// on a thread of its own and pulls from the source as the device needs.
class SinkAudioOutput : public AudioOutput
{
public:
    // Null when there is no device or it cannot play the format.
    static std::unique_ptr<SinkAudioOutput> open(AudioRenderSource &source, int sampleRate);
    ~SinkAudioOutput() override;

    void resume() override;
    void suspend() override;
    int bufferFrames() const override { return m_bufferFrames; }
    bool isDevice() const override { return true; }

private:
    SinkAudioOutput() = default;
    bool start(AudioRenderSource &source, int sampleRate);

    QThread m_thread;
    QObject *m_context = nullptr;
    QAudioSink *m_sink = nullptr;
    RenderDevice *m_device = nullptr;
    int m_bufferFrames = 0;
};

} // namespace QuillfernKit
