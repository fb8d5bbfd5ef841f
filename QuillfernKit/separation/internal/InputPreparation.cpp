#include "InputPreparation.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace QuillfernKit {

namespace {

using ArgumentList = FFmpegWorkerProtocol::ArgumentList;
using State = QuillfernProcessState;

QStringList toTexts(const ArgumentList &arguments)
{
    QStringList texts;
    for (const std::string &argument : arguments) {
        texts.append(QString::fromStdString(argument));
    }
    return texts;
}

std::string plainPath(const QString &path)
{
    return QFileInfo(path).absoluteFilePath().toStdString();
}

bool contains(const std::string &text, const char *part)
{
    return text.find(part) != std::string::npos;
}

ErrorType probeError(const ArgumentList &arguments, const std::string &output)
{
    return ErrorType::ffmepgError(QStringLiteral("Processing Failed!"), toTexts(arguments),
                                  QString::fromStdString(output));
}

} // namespace

InputPreparation::InputPreparation(FFmpegWorkerProtocol *runner, PropertyManagerProtocol *commands,
                                   const FilePathManager_QF *files, SeparationStepReports reports,
                                   QObject *parent)
    : QObject(parent), m_runner(runner), m_commands(commands), m_files(files),
      m_reports(std::move(reports))
{
}

InputPreparation::~InputPreparation()
{
    cancel();
    // A probe's worker uses the runner until it returns; the cancel has killed its probe.
    for (auto *watcher : findChildren<QFutureWatcher<ProbeResult> *>()) {
        watcher->disconnect(this);
        watcher->waitForFinished();
    }
}

void InputPreparation::cancel()
{
    m_generation.advance();
    m_progress.stop();
    if (m_runsInFlight > 0) {
        m_runner->cancel();
    }
}

void InputPreparation::startProgress()
{
    m_progress.start([this] { m_reports.progressed(m_runner->getProgress()); });
}

void InputPreparation::finishRun()
{
    --m_runsInFlight;
    m_progress.stop();
}

void InputPreparation::probe(const ArgumentList &arguments,
                             std::function<void(const ProbeResult &)> done)
{
    auto *watcher = new QFutureWatcher<ProbeResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, current = m_generation.guard(), done = std::move(done)] {
                watcher->deleteLater();
                finishRun();
                if (current()) {
                    done(watcher->result());
                }
            });
    ++m_runsInFlight;
    watcher->setFuture(QtConcurrent::run([runner = m_runner, arguments] {
        ProbeResult result;
        runner->executeFFprobe(arguments, [&result](bool success, const std::string &output) {
            result = {success, output};
        });
        return result;
    }));
}

void InputPreparation::run(const ArgumentList &arguments, FFmpegWorkerProtocol::Completion done)
{
    ++m_runsInFlight;
    QPointer<InputPreparation> self(this);
    m_runner->executeFFmpeg(arguments,
                            [self, current = m_generation.guard(),
                             done = std::move(done)](bool success, const std::string &log) {
                                if (!self) {
                                    return;
                                }
                                self->finishRun();
                                if (current()) {
                                    done(success, log);
                                }
                            });
}

void InputPreparation::fetchFileInfo(const QString &fileURL, ProcessMode mode, InfoReady ready)
{
    cancel();
    if (!m_commands) {
        fail(State::FETCHING_INFO(fileURL),
             ErrorType::objectNotFound(QStringLiteral("infoRetrieveCommand")));
        return;
    }
    const ArgumentList arguments = m_commands->getFileInfoCommand(plainPath(fileURL));
    startProgress();
    probe(arguments, [=, this](const ProbeResult &probed) {
        if (!probed.success) {
            fail(State::FETCHING_INFO(fileURL), probeError(arguments, probed.output));
            return;
        }
        readInfo(fileURL, mode, probed.output, ready);
    });
}

void InputPreparation::readInfo(const QString &fileURL, ProcessMode mode,
                                const std::string &probeOutput, const InfoReady &ready)
{
    const ArgumentList nilRead = m_commands->getNilInfoRetrieveCommand(plainPath(fileURL));
    startProgress();
    run(nilRead, [=, this](bool success, const std::string &output) {
        if (!success) {
            fail(State::FETCHING_INFO(fileURL), probeError(nilRead, output));
            return;
        }
        handleInfo(mode, probeOutput, output, ready);
    });
}

void InputPreparation::handleInfo(ProcessMode mode, const std::string &probeOutput,
                                  const std::string &readOutput, const InfoReady &ready)
{
    const bool video = mode == ProcessMode::VIDEO;
    const QString vocal = m_files->getFileURL(video ? m_files->vocal_video : m_files->vocal_audio);
    const QString music = m_files->getFileURL(video ? m_files->music_video : m_files->music_audio);
    if (video) {
        m_commands->addVideoFileInfo(probeOutput, readOutput, plainPath(vocal), plainPath(music));
    } else {
        m_commands->addAudioFileInfo(probeOutput, readOutput, plainPath(vocal), plainPath(music));
    }
    ready(vocal, music);
}

void InputPreparation::prepare(Kind kind, const State &state, Prepared prepared)
{
    cancel();
    const bool convert = kind == Kind::Convert;
    if (!m_commands) {
        fail(state, ErrorType::objectNotFound(convert ? QStringLiteral("convertCommand")
                                                      : QStringLiteral("splitCommand")));
        return;
    }
    m_commands->useMp3Output();
    const QString output =
        m_files->getFileURL(convert ? m_files->converted_audio : m_files->splitted_audio);
    m_commands->updateAudioOutputFilePath(plainPath(output));
    const ArgumentList arguments =
        convert ? m_commands->getAudioConvertCommand() : m_commands->getAudioExtractionCommand();
    startProgress();
    run(arguments, [=, this](bool success, const std::string &log) {
        if (success) {
            prepared(output);
        } else {
            failPreparation(kind, state, arguments, log);
        }
    });
}

void InputPreparation::failPreparation(Kind kind, const State &state, const ArgumentList &arguments,
                                       const std::string &log)
{
    if (contains(log, "No space left on device")) {
        fail(state, ErrorType(ErrorType::Case::lowStorage));
        return;
    }
    if (kind == Kind::Split && contains(log, "does not contain any stream")) {
        fail(state, ErrorType(ErrorType::Case::noAudioTrackFound));
        return;
    }
    const QString title = kind == Kind::Convert ? QStringLiteral("Unable to convert the file")
                                                : QStringLiteral("Failed to split audio");
    fail(state, ErrorType::ffmepgError(title, toTexts(arguments), QString::fromStdString(log)));
}

void InputPreparation::fail(const State &state, const ErrorType &error)
{
    m_reports.failed(state, error, std::nullopt);
}

} // namespace QuillfernKit
