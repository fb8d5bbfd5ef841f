#pragma once

#include "ErrorType.h"
#include "FFmpegWorkerProtocol.h"
#include "FilePathManager.h"
#include "JobGeneration.h"
#include "ProcessMode.h"
#include "PropertyManagerProtocol.h"

#include <QObject>
#include <QString>

#include <functional>

namespace QuillfernKit {

// The noise-reduction job's work on its input before the upload: the probe
// (on a worker thread, so the window keeps running) and ffmpeg's read of the
// whole file, then the MP3 working file: an audio input converted, a video
// input's sound extracted. Every failure is an ErrorType; completions run on
// the main thread, only for the work still current: a new request or
// cancel() drops the earlier one and stops its runs. The runner, the
// commands and the files are not owned and outlive the preparation; without
// a runner the step fails at once.
class DenoisePreparation : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Convert, Split };
    using Failed = std::function<void(const ErrorType &error)>;
    using Done = std::function<void()>;
    using Prepared = std::function<void(const QString &audioPath)>;

    // The text of the low-storage failure.
    static QString lowStorageText();

    DenoisePreparation(FFmpegWorkerProtocol *runner, PropertyManagerProtocol *commands,
                       const FilePathManager *files, QObject *parent = nullptr);
    // Stops the work in flight and waits for a probe's worker to return.
    ~DenoisePreparation() override;

    // Probes the input and hands the engine its media record.
    void fetchFileInfo(const QString &path, ProcessMode mode, Done done, Failed failed);
    void prepare(Kind kind, Prepared prepared, Failed failed);
    void cancel();
    bool isRunning() const { return m_runsInFlight > 0; }

private:
    struct Probe
    {
        bool success = false;
        std::string output;
    };

    void probe(const FFmpegWorkerProtocol::ArgumentList &arguments,
               std::function<void(const Probe &)> done);
    void run(const FFmpegWorkerProtocol::ArgumentList &arguments,
             FFmpegWorkerProtocol::Completion done);
    void readWholeFile(const QString &path, ProcessMode mode, const std::string &probeOutput,
                       const Done &done, const Failed &failed);
    void addMediaRecord(ProcessMode mode, const std::string &probeOutput,
                        const std::string &readOutput);
    static ErrorType preparationError(Kind kind,
                                      const FFmpegWorkerProtocol::ArgumentList &arguments,
                                      const std::string &log);

    FFmpegWorkerProtocol *m_runner;
    PropertyManagerProtocol *m_commands;
    const FilePathManager *m_files;
    JobGeneration m_generation{this};
    int m_runsInFlight = 0;
};

} // namespace QuillfernKit
