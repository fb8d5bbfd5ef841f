#include "JobFolder.h"

#include "SeparationLog.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>

#include <filesystem>
#include <system_error>

namespace QuillfernKit {

namespace {

const QString lockFileName = QStringLiteral("job.lock");

std::unique_ptr<QLockFile> lockOf(const QString &folder)
{
    auto lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + lockFileName);
    // Age never makes a live job's lock stale; only a gone process does.
    lock->setStaleLockTime(0);
    return lock;
}

void removeAll(const QString &path)
{
    std::error_code error;
    std::filesystem::remove_all(path.toStdString(), error);
    if (error) {
        qCWarning(lcSeparation).noquote()
            << "Cannot remove" << path << ":" << QString::fromStdString(error.message());
    }
}

QFileInfoList entriesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
}

void removeAllButTheLock(const QString &folder)
{
    for (const QFileInfo &entry : entriesOf(folder)) {
        if (entry.fileName() != lockFileName) {
            removeAll(entry.filePath());
        }
    }
}

} // namespace

JobFolder::JobFolder(QString path, std::unique_ptr<QLockFile> lock)
    : m_path(std::move(path)), m_lock(std::move(lock))
{
}

JobFolder::~JobFolder()
{
    if (m_kept) {
        m_lock->unlock();
        return;
    }
    // The files go while the lock still keeps any sweep away.
    removeAllButTheLock(m_path);
    m_lock->unlock();
    removeAll(m_path);
}

std::unique_ptr<JobFolder> JobFolder::create(const QString &parent, QString *error)
{
    if (!QDir().mkpath(parent)) {
        *error = QStringLiteral("Cannot make the folder ") + parent;
        return nullptr;
    }
    // A sweep in another process may take a brand-new folder's lock first:
    // the job then tries another name.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString path =
            parent + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (!QDir().mkdir(path)) {
            *error = QStringLiteral("Cannot make the job folder ") + path;
            return nullptr;
        }
        auto lock = lockOf(path);
        if (lock->tryLock(0)) {
            return std::unique_ptr<JobFolder>(new JobFolder(path, std::move(lock)));
        }
        *error = QStringLiteral("Cannot lock the job folder ") + path;
    }
    return nullptr;
}

int JobFolder::removeUnheld(const QString &parent, bool foldersOnly)
{
    int held = 0;
    for (const QFileInfo &entry : entriesOf(parent)) {
        if (entry.isDir() && !entry.isSymLink()) {
            held += removeIfUnheld(entry.filePath()) ? 0 : 1;
        } else if (!foldersOnly) {
            removeAll(entry.filePath());
        }
    }
    return held;
}

bool JobFolder::removeIfUnheld(const QString &folder)
{
    const auto lock = lockOf(folder);
    if (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError) {
            qCWarning(lcSeparation).noquote() << "Cannot tell whether a job holds" << folder;
        }
        return false;
    }
    removeAllButTheLock(folder);
    lock->unlock();
    // Not recursive: a job that took the lock meanwhile keeps its folder.
    QDir().rmdir(folder);
    return !QFileInfo::exists(folder);
}

} // namespace QuillfernKit
