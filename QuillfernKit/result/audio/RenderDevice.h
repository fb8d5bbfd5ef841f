#pragma once

#include <QIODevice>

#include <vector>

namespace QuillfernKit {

class AudioRenderSource;

// The read end a pull-mode sink takes its bytes from: every read renders
// interleaved float stereo frames from the source.
class RenderDevice : public QIODevice
{
public:
    explicit RenderDevice(AudioRenderSource &source, QObject *parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    AudioRenderSource &m_source;
    std::vector<float> m_scratch;
};

} // namespace QuillfernKit
