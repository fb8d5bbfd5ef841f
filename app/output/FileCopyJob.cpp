#include "FileCopyJob.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>

namespace Tarnwick {

namespace {

constexpr qint64 chunkSize = 1 << 20;

} // namespace

// What the worker shares with the job: the cancel request and the way back.
struct FileCopyJob::Shared
{
    std::atomic_bool cancelRequested = false;
    QPointer<FileCopyJob> job;
};

FileCopyJob::FileCopyJob(QObject *parent) : QObject(parent) {}

FileCopyJob::~FileCopyJob()
{
    cancel();
}

bool FileCopyJob::exists(const QUrl &url)
{
    const QFileInfo info(url.toLocalFile());
    return info.exists() || info.isSymLink();
}

void FileCopyJob::start(const QUrl &source, const QUrl &destination)
{
    if (m_running) {
        return;
    }
    m_shared = std::make_shared<Shared>();
    m_shared->job = this;
    m_running = true;
    Q_EMIT runningChanged();
    setProgress(0);
    QThreadPool::globalInstance()->start(
        [shared = m_shared, from = source.toLocalFile(), to = destination.toLocalFile()] {
            copy(shared, from, to);
        });
}

void FileCopyJob::cancel()
{
    if (m_shared) {
        m_shared->cancelRequested = true;
    }
}

void FileCopyJob::copy(const std::shared_ptr<Shared> &shared, const QString &source,
                       const QString &destination)
{
    Outcome outcome = Outcome::Saved;
    const QString reason = copyBytes(shared, source, destination, outcome);
    // The application carries the result back: the job may be gone by then.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [shared, outcome, destination, reason] {
        if (shared->job) {
            shared->job->finish(outcome, QUrl::fromLocalFile(destination), reason);
        }
    });
}

QString FileCopyJob::copyBytes(const std::shared_ptr<Shared> &shared, const QString &source,
                               const QString &destination, Outcome &outcome)
{
    outcome = Outcome::Failed;
    // Reading a FIFO or a device could block the worker for ever.
    if (!QFileInfo(source).isFile()) {
        return QStringLiteral("%1 is not a regular file").arg(source);
    }
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        return input.errorString();
    }
    QSaveFile output(destination);
    if (!output.open(QIODevice::WriteOnly)) {
        return output.errorString();
    }
    const qint64 total = input.size();
    qint64 copied = 0;
    while (!input.atEnd()) {
        if (shared->cancelRequested) {
            outcome = Outcome::Cancelled;
            return {};
        }
        const QByteArray chunk = input.read(chunkSize);
        if (chunk.isEmpty() && input.error() != QFile::NoError) {
            return input.errorString();
        }
        if (output.write(chunk) != chunk.size()) {
            return output.errorString();
        }
        copied += chunk.size();
        const double progress = total > 0 ? double(copied) / double(total) : 1.0;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [shared, progress] {
            if (shared->job) {
                shared->job->setProgress(progress);
            }
        });
    }
    if (shared->cancelRequested) {
        outcome = Outcome::Cancelled;
        return {};
    }
    if (!output.commit()) {
        return output.errorString();
    }
    outcome = Outcome::Saved;
    return {};
}

void FileCopyJob::setProgress(double progress)
{
    if (m_progress != progress) {
        m_progress = progress;
        Q_EMIT progressChanged();
    }
}

void FileCopyJob::finish(Outcome outcome, const QUrl &destination, const QString &reason)
{
    m_shared.reset();
    m_running = false;
    Q_EMIT runningChanged();
    switch (outcome) {
    case Outcome::Saved:
        setProgress(1);
        Q_EMIT saved(destination);
        break;
    case Outcome::Failed:
        qWarning("Save: could not copy the file: %s", qPrintable(reason));
        Q_EMIT failed(reason);
        break;
    case Outcome::Cancelled:
        Q_EMIT cancelled();
        break;
    }
}

} // namespace Tarnwick
