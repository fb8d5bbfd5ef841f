#include "SinkAudioOutput.h"

#include "RenderDevice.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace QuillfernKit {

std::unique_ptr<SinkAudioOutput> SinkAudioOutput::open(AudioRenderSource &source, int sampleRate)
{
    std::unique_ptr<SinkAudioOutput> output(new SinkAudioOutput);
    output->m_thread.setObjectName("Audio output");
    output->m_thread.start(QThread::TimeCriticalPriority);
    output->m_context = new QObject;
    output->m_context->moveToThread(&output->m_thread);
    bool started = false;
    QMetaObject::invokeMethod(
        output->m_context, [&] { started = output->start(source, sampleRate); },
        Qt::BlockingQueuedConnection);
    if (!started) {
        return nullptr;
    }
    return output;
}

// Runs on the output thread.
bool SinkAudioOutput::start(AudioRenderSource &source, int sampleRate)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Float);
    if (device.isNull() || !device.isFormatSupported(format)) {
        return false;
    }
    m_sink = new QAudioSink(device, format, m_context);
    m_sink->setBufferSize(format.bytesForDuration(requestedBufferMilliseconds * 1000));
    m_device = new RenderDevice(source, m_context);
    // Unbuffered: QIODevice would otherwise render 16 KB ahead of each read.
    m_device->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_sink->start(m_device);
    if (m_sink->error() != QAudio::NoError) {
        return false;
    }
    m_sink->suspend();
    m_bufferFrames = format.framesForBytes(m_sink->bufferSize());
    return true;
}

SinkAudioOutput::~SinkAudioOutput()
{
    if (m_context) {
        QMetaObject::invokeMethod(
            m_context,
            [this] {
                if (m_sink) {
                    m_sink->stop();
                }
                delete m_context;
            },
            Qt::BlockingQueuedConnection);
    }
    m_thread.quit();
    m_thread.wait();
}

void SinkAudioOutput::resume()
{
    QMetaObject::invokeMethod(m_context, [this] {
        m_sink->resume();
        // The sink starts pulling once its source says it has data.
        Q_EMIT m_device->readyRead();
    });
}

void SinkAudioOutput::suspend()
{
    QMetaObject::invokeMethod(m_context, [this] { m_sink->suspend(); });
}

} // namespace QuillfernKit
