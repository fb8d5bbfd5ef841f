#include "AudioOutput.h"

#include "NullAudioOutput.h"
#include "ResultLogging.h"
#include "SinkAudioOutput.h"

namespace QuillfernKit {

std::unique_ptr<AudioOutput> AudioOutput::open(AudioRenderSource &source, int sampleRate)
{
    if (auto sink = SinkAudioOutput::open(source, sampleRate)) {
        return sink;
    }
    qCInfo(lcResult, "No sound device can be opened; the mixer plays to the null output");
    return std::make_unique<NullAudioOutput>(source, sampleRate);
}

} // namespace QuillfernKit
