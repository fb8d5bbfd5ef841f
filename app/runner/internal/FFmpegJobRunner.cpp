#include "FFmpegJobRunner.h"

#include "FFmpegProgramLocator.h"
#include "RunnerLog.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace Tarnwick {

namespace {

constexpr int killAfterTerminateMs = 500;
constexpr int32_t cancelledReturnCode = 255;
constexpr int32_t notStartedReturnCode = 127;

// A line the program prints on the console on purpose.
void printConsoleLine(const QString &line)
{
    std::fputs(line.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

QStringList toQStringList(const std::vector<std::string> &arguments)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(arguments.size()));
    for (const std::string &argument : arguments) {
        list.append(QString::fromStdString(argument));
    }
    return list;
}

} // namespace

FFmpegJobRunner &FFmpegJobRunner::shared()
{
    static FFmpegJobRunner runner;
    return runner;
}

FFmpegJobRunner::FFmpegJobRunner()
{
    m_thread.setObjectName(QStringLiteral("FFmpegJobRunner"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    if (QCoreApplication *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, &FFmpegJobRunner::cancelAll,
                Qt::DirectConnection);
    }
}

FFmpegJobRunner::~FFmpegJobRunner()
{
    QMetaObject::invokeMethod(
        m_worker, [this] { stopAll(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

void FFmpegJobRunner::start(const FFmpegJobPointer &job)
{
    QMetaObject::invokeMethod(
        m_worker, [this, job] { launch(job); }, Qt::QueuedConnection);
}

void FFmpegJobRunner::cancel(const FFmpegJobPointer &job)
{
    job->markCancelled(); // a job not launched yet ends at its launch
    QMetaObject::invokeMethod(
        m_worker,
        [this, job] {
            const auto found =
                std::find_if(m_running.begin(), m_running.end(),
                             [&job](auto &entry) { return entry.second.job == job; });
            if (found != m_running.end()) {
                stop(found->first, *job);
            }
        },
        Qt::QueuedConnection);
}

void FFmpegJobRunner::cancelAll()
{
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            for (auto &[process, running] : m_running) {
                stop(process, *running.job);
            }
        },
        Qt::QueuedConnection);
}

void FFmpegJobRunner::launch(const FFmpegJobPointer &job)
{
    if (job->isCancelled()) {
        job->finish(cancelledReturnCode);
        job->onComplete(job);
        return;
    }
    const bool isProbe = job->program() == FFmpegJob::Program::FFprobe;
    auto *process = new QProcess(m_worker);
    process->setProgram(isProbe ? FFmpegProgramLocator::ffprobe() : FFmpegProgramLocator::ffmpeg());
    process->setArguments(toQStringList(job->arguments()));
    process->setStandardInputFile(QProcess::nullDevice());
    if (!isProbe) {
        process->setStandardOutputFile(QProcess::nullDevice());
    }
    m_running.emplace(process, RunningJob{job, {}});

    connect(process, &QProcess::readyReadStandardError, m_worker,
            [this, process] { readStandardError(process); });
    connect(process, &QProcess::readyReadStandardOutput, m_worker,
            [this, process] { readStandardOutput(process); });
    connect(process, &QProcess::finished, m_worker,
            [this, process](int exitCode, QProcess::ExitStatus status) {
                finished(process, exitCode, status);
            });
    connect(process, &QProcess::errorOccurred, m_worker, [this, process](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            failToStart(process);
        }
    });
    if (const FFmpegJob::TimeLimit &limit = job->timeLimit()) {
        QTimer::singleShot(*limit, process, [this, process] { stopAtTimeLimit(process); });
    }
    process->start();
}

void FFmpegJobRunner::stop(QProcess *process, FFmpegJob &job)
{
    qCDebug(lcRunner) << "stopping" << process->program() << "pid" << process->processId();
    job.markCancelled();
    process->terminate();
    QTimer::singleShot(killAfterTerminateMs, process, [process] { process->kill(); });
}

void FFmpegJobRunner::stopAtTimeLimit(QProcess *process)
{
    const auto found = m_running.find(process);
    if (found == m_running.end()) {
        return; // ended already, its deletion still pending
    }
    FFmpegJob &job = *found->second.job;
    const double seconds = std::chrono::duration<double>(*job.timeLimit()).count();
    printConsoleLine(QStringLiteral("ERROR: %1 ran longer than %2 s and was stopped\n")
                         .arg(process->program(), QString::number(seconds)));
    stop(process, job);
}

void FFmpegJobRunner::finished(QProcess *process, int exitCode, QProcess::ExitStatus status)
{
    if (status == QProcess::NormalExit) {
        complete(process, exitCode);
        return;
    }
    const auto found = m_running.find(process);
    if (found != m_running.end() && !found->second.job->isCancelled()) {
        qCWarning(lcRunner) << process->program() << "crashed:" << process->errorString();
    }
    complete(process, cancelledReturnCode);
}

void FFmpegJobRunner::readStandardError(QProcess *process)
{
    RunningJob &running = m_running.at(process);
    const QByteArray bytes = process->readAllStandardError();
    if (running.job->program() == FFmpegJob::Program::FFprobe) {
        return;
    }
    const std::string text = bytes.toStdString();
    running.job->appendOutput(text);
    running.partialLine += text;
    deliverLines(running, false);
}

void FFmpegJobRunner::readStandardOutput(QProcess *process)
{
    m_running.at(process).job->appendOutput(process->readAllStandardOutput().toStdString());
}

void FFmpegJobRunner::deliverLines(RunningJob &running, bool flush)
{
    std::string &pending = running.partialLine;
    size_t start = 0;
    for (size_t end = pending.find_first_of("\r\n"); end != std::string::npos;
         end = pending.find_first_of("\r\n", start)) {
        const std::string line = pending.substr(start, end - start);
        start = end + 1;
        if (running.job->onLog) {
            running.job->onLog(line);
        }
        if (running.job->onStatistics && FFmpegStatistics::isStatisticsLine(line)) {
            running.job->onStatistics(FFmpegStatistics::fromLine(line));
        }
    }
    pending.erase(0, start);
    if (flush && !pending.empty()) {
        pending.push_back('\n');
        deliverLines(running, false);
    }
}

void FFmpegJobRunner::complete(QProcess *process, int32_t returnCode)
{
    auto found = m_running.find(process);
    if (found == m_running.end()) {
        return;
    }
    RunningJob running = std::move(found->second);
    m_running.erase(found);
    if (running.job->program() == FFmpegJob::Program::FFprobe) {
        running.job->appendOutput(process->readAllStandardOutput().toStdString());
    } else {
        const std::string rest = process->readAllStandardError().toStdString();
        running.job->appendOutput(rest);
        running.partialLine += rest;
    }
    deliverLines(running, true);
    running.job->finish(running.job->isCancelled() ? cancelledReturnCode : returnCode);
    process->deleteLater();
    running.job->onComplete(running.job);
}

void FFmpegJobRunner::failToStart(QProcess *process)
{
    printConsoleLine(QStringLiteral("ERROR: cannot start %1: %2\n")
                         .arg(process->program(), process->errorString()));
    complete(process, notStartedReturnCode);
}

void FFmpegJobRunner::stopAll()
{
    for (auto &[process, running] : m_running) {
        running.job->markCancelled();
        process->disconnect(m_worker);
        process->kill();
        process->waitForFinished(killAfterTerminateMs);
        running.job->finish(cancelledReturnCode);
        running.job->onComplete(running.job);
        delete process;
    }
    m_running.clear();
}

} // namespace Tarnwick
