#pragma once

#include "arguments/MixAudioFileConfig.h"
#include "ExportFileType.h"
#include "FFmpegWorkerProtocol.h"
#include "FilePathManager.h"
#include "ProgressProtocol.h"
#include "ProgressTimer.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <vector>

namespace QuillfernKit {

// Renders a mix export with ffmpeg: turns the stems into the engine's stem
// records, runs the engine's mix list (the global ::AudioMixer builds it)
// on the given runner and reports the runner's percentage to the listener
// five times a second while it runs. Holds a working folder of its own for
// the files it writes, kept while the mixer lives. Main thread only; one mix
// at a time. Neither the runner nor the listener is owned.
class AudioMixer : public QObject
{
    Q_OBJECT

public:
    // The runner's success flag and the output URL that was asked for.
    using Completion = std::function<void(bool success, const QUrl &output)>;

    AudioMixer(FFmpegWorkerProtocol *ffmpegWorkerProtocol, ProgressProtocol *progrsssProtocol,
               QObject *parent = nullptr);

    // The stems under the picture of the video, both sped up by the factor.
    void mixVideo(const QUrl &inputVideoURL, const QList<MixAudioFileModel> &mixAudioFileModels,
                  double speed, const QUrl &outputVideoURL, Completion completion);
    // The stems into one audio file, its format chosen by the extension.
    void mixAudio(const QList<MixAudioFileModel> &mixAudioFileModels, double speed,
                  const QUrl &outputAudioURL, Completion completion);

    bool isMixing() const { return m_timerObserver.isActive(); }
    // Where the mixes are written.
    const FilePathManager &workingFiles() const { return m_workingFiles; }

    // One engine record per stem, in order, with plain file-system paths.
    static std::vector<MixAudioFileConfig>
    engineRecords(const QList<MixAudioFileModel> &mixAudioFileModels);

private:
    static bool allLocal(const QList<MixAudioFileModel> &models, const QList<QUrl> &others);
    void run(const FFmpegWorkerProtocol::ArgumentList &arguments, const QUrl &output,
             Completion completion);
    void failLater(const QUrl &output, Completion completion);

    FFmpegWorkerProtocol *const m_ffmpegWorkerProtocol;
    ProgressProtocol *const m_progrsssProtocol;
    ProgressTimer m_timerObserver;
    FilePathManager m_workingFiles;
};

} // namespace QuillfernKit
