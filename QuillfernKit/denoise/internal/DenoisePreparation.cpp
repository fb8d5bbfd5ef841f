#include "DenoisePreparation.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace QuillfernKit {

namespace {

using ArgumentList = FFmpegWorkerProtocol::ArgumentList;

QStringList texts(const ArgumentList &arguments)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(arguments.size()));
    for (const std::string &argument : arguments) {
        list.append(QString::fromStdString(argument));
    }
    return list;
}

std::string absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath().toStdString();
}

ErrorType fetchError(const ArgumentList &arguments, const std::string &output)
{
    return ErrorType::ffmepgError(QStringLiteral("Failed to fetch file info"), texts(arguments),
                                  QString::fromStdString(output));
}

ErrorType noRunner()
{
    return ErrorType::objectNotFound(QStringLiteral("ffmpegWorker"));
}

} // namespace

QString DenoisePreparation::lowStorageText()
{
    return QStringLiteral("Your device is running low on storage space. To continue, please free "
                          "up some storage and then try again.");
}

DenoisePreparation::DenoisePreparation(FFmpegWorkerProtocol *runner,
                                       PropertyManagerProtocol *commands,
                                       const FilePathManager *files, QObject *parent)
    : QObject(parent), m_runner(runner), m_commands(commands), m_files(files)
{
}

DenoisePreparation::~DenoisePreparation()
{
    cancel();
    // A probe's worker uses the runner until it returns; the cancel has stopped its probe.
    for (auto *watcher : findChildren<QFutureWatcher<Probe> *>()) {
        watcher->disconnect(this);
        watcher->waitForFinished();
    }
}

void DenoisePreparation::cancel()
{
    m_generation.advance();
    if (m_runsInFlight > 0 && m_runner) {
        m_runner->cancel();
    }
}

void DenoisePreparation::probe(const ArgumentList &arguments,
                               std::function<void(const Probe &)> done)
{
    auto *watcher = new QFutureWatcher<Probe>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, current = m_generation.guard(), done = std::move(done)] {
                watcher->deleteLater();
                --m_runsInFlight;
                if (current()) {
                    done(watcher->result());
                }
            });
    ++m_runsInFlight;
    watcher->setFuture(QtConcurrent::run([runner = m_runner, arguments] {
        Probe probed;
        runner->executeFFprobe(arguments, [&probed](bool success, const std::string &output) {
            probed = {success, output};
        });
        return probed;
    }));
}

void DenoisePreparation::run(const ArgumentList &arguments, FFmpegWorkerProtocol::Completion done)
{
    ++m_runsInFlight;
    QPointer<DenoisePreparation> self(this);
    m_runner->executeFFmpeg(arguments,
                            [self, current = m_generation.guard(),
                             done = std::move(done)](bool success, const std::string &log) {
                                if (self) {
                                    --self->m_runsInFlight;
                                }
                                if (self && current()) {
                                    done(success, log);
                                }
                            });
}

void DenoisePreparation::fetchFileInfo(const QString &path, ProcessMode mode, Done done,
                                       Failed failed)
{
    cancel();
    if (!m_commands) {
        failed(ErrorType::objectNotFound(QStringLiteral("infoRetrieveCommand")));
        return;
    }
    if (!m_runner) {
        failed(noRunner());
        return;
    }
    const ArgumentList arguments = m_commands->getFileInfoCommand(absolute(path));
    probe(arguments, [=, this](const Probe &probed) {
        if (!probed.success) {
            failed(fetchError(arguments, probed.output));
            return;
        }
        readWholeFile(path, mode, probed.output, done, failed);
    });
}

void DenoisePreparation::readWholeFile(const QString &path, ProcessMode mode,
                                       const std::string &probeOutput, const Done &done,
                                       const Failed &failed)
{
    const ArgumentList arguments = m_commands->getNilInfoRetrieveCommand(absolute(path));
    run(arguments, [=, this](bool success, const std::string &output) {
        if (!success) {
            failed(fetchError(arguments, output));
            return;
        }
        addMediaRecord(mode, probeOutput, output);
        done();
    });
}

void DenoisePreparation::addMediaRecord(ProcessMode mode, const std::string &probeOutput,
                                        const std::string &readOutput)
{
    if (mode == ProcessMode::VIDEO) {
        m_commands->addVideoFileInfo(probeOutput, readOutput,
                                     absolute(m_files->getFileURL(m_files->denoised_video)),
                                     absolute(m_files->getFileURL(m_files->temp_video)));
    } else {
        m_commands->addAudioFileInfo(probeOutput, readOutput,
                                     absolute(m_files->getFileURL(m_files->denoised_audio)),
                                     absolute(m_files->getFileURL(m_files->temp_audio)));
    }
}

void DenoisePreparation::prepare(Kind kind, Prepared prepared, Failed failed)
{
    cancel();
    const bool convert = kind == Kind::Convert;
    if (!m_commands) {
        failed(ErrorType::objectNotFound(convert ? QStringLiteral("convertCommand")
                                                 : QStringLiteral("splitCommand")));
        return;
    }
    if (!m_runner) {
        failed(noRunner());
        return;
    }
    m_commands->useMp3Output();
    const QString output =
        m_files->getFileURL(convert ? m_files->converted_audio : m_files->splitted_audio);
    m_commands->updateAudioOutputFilePath(absolute(output));
    const ArgumentList arguments =
        convert ? m_commands->getAudioConvertCommand() : m_commands->getAudioExtractionCommand();
    run(arguments, [=](bool success, const std::string &log) {
        if (success) {
            prepared(output);
        } else {
            failed(preparationError(kind, arguments, log));
        }
    });
}

ErrorType DenoisePreparation::preparationError(Kind kind, const ArgumentList &arguments,
                                               const std::string &log)
{
    if (log.find("No space left on device") != std::string::npos) {
        return ErrorType::anyError(lowStorageText());
    }
    if (kind == Kind::Split && log.find("does not contain any stream") != std::string::npos) {
        return ErrorType(ErrorType::Case::noAudioStreamFound);
    }
    const QString title = kind == Kind::Convert ? QStringLiteral("Unable to convert the file")
                                                : QStringLiteral("Failed to split audio");
    return ErrorType::ffmepgError(title, texts(arguments), QString::fromStdString(log));
}

} // namespace QuillfernKit
