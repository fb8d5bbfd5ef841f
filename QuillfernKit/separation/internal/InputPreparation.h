#pragma once

#include "FFmpegWorkerProtocol.h"
#include "FilePathManager_QF.h"
#include "JobGeneration.h"
#include "ProcessMode.h"
#include "ProgressTimer.h"
#include "PropertyManagerProtocol.h"
#include "QuillfernProcessState.h"
#include "SeparationStepReports.h"

#include <QObject>

#include <functional>

namespace QuillfernKit {

// The separation's preparation of its input: the probe (on a worker thread,
// so the window keeps running), ffmpeg's read of the whole input, then the
// conversion of a song or the extraction of a video's sound into the job's
// folder. Completions run on the main thread, only for the work still
// current: a new request, cancel() or the step's end drops the earlier work
// and stops its runs through the runner. The runner, the commands and the
// files are not owned and outlive the step.
class InputPreparation : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Convert, Split };
    // Where the two stems of the input will be kept.
    using InfoReady = std::function<void(const QString &vocalPath, const QString &musicPath)>;
    // The prepared file to upload.
    using Prepared = std::function<void(const QString &audioPath)>;

    InputPreparation(FFmpegWorkerProtocol *runner, PropertyManagerProtocol *commands,
                     const FilePathManager_QF *files, SeparationStepReports reports,
                     QObject *parent = nullptr);
    // Stops the work in flight and waits for a probe's worker to return.
    ~InputPreparation() override;

    void fetchFileInfo(const QString &fileURL, ProcessMode mode, InfoReady ready);
    void prepare(Kind kind, const QuillfernProcessState &state, Prepared prepared);
    void cancel();

private:
    struct ProbeResult
    {
        bool success = false;
        std::string output;
    };

    void probe(const FFmpegWorkerProtocol::ArgumentList &arguments,
               std::function<void(const ProbeResult &)> done);
    void run(const FFmpegWorkerProtocol::ArgumentList &arguments,
             FFmpegWorkerProtocol::Completion done);
    void readInfo(const QString &fileURL, ProcessMode mode, const std::string &probeOutput,
                  const InfoReady &ready);
    void handleInfo(ProcessMode mode, const std::string &probeOutput, const std::string &readOutput,
                    const InfoReady &ready);
    void failPreparation(Kind kind, const QuillfernProcessState &state,
                         const FFmpegWorkerProtocol::ArgumentList &arguments,
                         const std::string &log);
    void fail(const QuillfernProcessState &state, const ErrorType &error);
    void startProgress();
    void finishRun();

    FFmpegWorkerProtocol *m_runner;
    PropertyManagerProtocol *m_commands;
    const FilePathManager_QF *m_files;
    SeparationStepReports m_reports;
    JobGeneration m_generation{this};
    ProgressTimer m_progress;
    int m_runsInFlight = 0;
};

} // namespace QuillfernKit
