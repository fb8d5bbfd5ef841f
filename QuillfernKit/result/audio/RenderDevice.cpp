#include "RenderDevice.h"

#include "AudioRenderSource.h"

#include <algorithm>
#include <cstring>

namespace QuillfernKit {

namespace {

constexpr qint64 channels = 2;
constexpr qint64 frameBytes = channels * sizeof(float);
constexpr qint64 scratchFrames = 1024;

} // namespace

RenderDevice::RenderDevice(AudioRenderSource &source, QObject *parent)
    : QIODevice(parent), m_source(source), m_scratch(scratchFrames * channels)
{
}

qint64 RenderDevice::bytesAvailable() const
{
    return scratchFrames * frameBytes + QIODevice::bytesAvailable();
}

qint64 RenderDevice::readData(char *data, qint64 maxSize)
{
    const qint64 frames = maxSize / frameBytes;
    for (qint64 done = 0; done < frames;) {
        const auto chunk = std::min(scratchFrames, frames - done);
        m_source.renderAudio(m_scratch.data(), static_cast<int>(chunk));
        std::memcpy(data + done * frameBytes, m_scratch.data(),
                    static_cast<size_t>(chunk * frameBytes));
        done += chunk;
    }
    return frames * frameBytes;
}

qint64 RenderDevice::writeData(const char *, qint64)
{
    return -1;
}

} // namespace QuillfernKit
