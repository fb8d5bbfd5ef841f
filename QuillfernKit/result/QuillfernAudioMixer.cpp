#include "QuillfernAudioMixer.h"

#include "arguments/AudioMixer.h"

#include <QPointer>
#include <QTimer>

namespace QuillfernKit {

namespace {

std::string plainPath(const QUrl &url)
{
    return url.toLocalFile().toStdString();
}

} // namespace

AudioMixer::AudioMixer(FFmpegWorkerProtocol *ffmpegWorkerProtocol,
                       ProgressProtocol *progrsssProtocol, QObject *parent)
    : QObject(parent), m_ffmpegWorkerProtocol(ffmpegWorkerProtocol),
      m_progrsssProtocol(progrsssProtocol)
{
    QString error;
    // Without a folder of its own the mixer writes into the shared folder.
    m_workingFiles.beginJob(&error);
}

std::vector<MixAudioFileConfig>
AudioMixer::engineRecords(const QList<MixAudioFileModel> &mixAudioFileModels)
{
    std::vector<MixAudioFileConfig> records;
    records.reserve(static_cast<std::size_t>(mixAudioFileModels.size()));
    for (const MixAudioFileModel &model : mixAudioFileModels) {
        records.push_back(MixAudioFileConfig{plainPath(model.audioStreamURL), model.volume,
                                             model.semitones, model.sampleRate});
    }
    return records;
}

bool AudioMixer::allLocal(const QList<MixAudioFileModel> &models, const QList<QUrl> &others)
{
    for (const MixAudioFileModel &model : models) {
        if (!model.audioStreamURL.isLocalFile()) {
            return false;
        }
    }
    for (const QUrl &url : others) {
        if (!url.isLocalFile()) {
            return false;
        }
    }
    return true;
}

void AudioMixer::mixVideo(const QUrl &inputVideoURL,
                          const QList<MixAudioFileModel> &mixAudioFileModels, double speed,
                          const QUrl &outputVideoURL, Completion completion)
{
    if (!allLocal(mixAudioFileModels, {inputVideoURL, outputVideoURL})) {
        failLater(outputVideoURL, std::move(completion));
        return;
    }
    run(::AudioMixer().getAudioMixCommandForVideo(plainPath(inputVideoURL),
                                                  engineRecords(mixAudioFileModels), speed,
                                                  plainPath(outputVideoURL)),
        outputVideoURL, std::move(completion));
}

void AudioMixer::mixAudio(const QList<MixAudioFileModel> &mixAudioFileModels, double speed,
                          const QUrl &outputAudioURL, Completion completion)
{
    if (!allLocal(mixAudioFileModels, {outputAudioURL})) {
        failLater(outputAudioURL, std::move(completion));
        return;
    }
    run(::AudioMixer().getAudioMixCommandForAudio(engineRecords(mixAudioFileModels), speed,
                                                  plainPath(outputAudioURL)),
        outputAudioURL, std::move(completion));
}

void AudioMixer::run(const FFmpegWorkerProtocol::ArgumentList &arguments, const QUrl &output,
                     Completion completion)
{
    m_timerObserver.start([this] {
        const double progress = m_ffmpegWorkerProtocol ? m_ffmpegWorkerProtocol->getProgress() : 0;
        if (m_progrsssProtocol) {
            m_progrsssProtocol->progressDidUpdate(progress);
        }
    });
    if (!m_ffmpegWorkerProtocol) {
        m_timerObserver.stop();
        failLater(output, std::move(completion));
        return;
    }
    m_ffmpegWorkerProtocol->executeFFmpeg(
        arguments, [self = QPointer<AudioMixer>(this), output,
                    completion = std::move(completion)](bool success, const std::string &) {
            if (self) {
                self->m_timerObserver.stop();
            }
            completion(success, output);
        });
}

void AudioMixer::failLater(const QUrl &output, Completion completion)
{
    QTimer::singleShot(0, this,
                       [output, completion = std::move(completion)] { completion(false, output); });
}

} // namespace QuillfernKit
