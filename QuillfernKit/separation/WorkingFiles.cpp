#include "WorkingFiles.h"

#include "JobFolder.h"
#include "WorkingFolder.h"

namespace QuillfernKit {

WorkingFiles::WorkingFiles(QString folderName) : temporaryDirectoryName(std::move(folderName)) {}

WorkingFiles::~WorkingFiles() = default;

QString WorkingFiles::workingFolder() const
{
    return WorkingFolder::libraryDirectory() + QLatin1Char('/') + temporaryDirectoryName;
}

bool WorkingFiles::beginJob(QString *error)
{
    endJob();
    JobFolder::removeUnheld(workingFolder(), true);
    m_job = JobFolder::create(workingFolder(), error);
    if (m_job && m_keepJobFolders) {
        m_job->keep();
    }
    return m_job != nullptr;
}

void WorkingFiles::endJob()
{
    m_job.reset();
}

void WorkingFiles::keepJobFolders()
{
    m_keepJobFolders = true;
    if (m_job) {
        m_job->keep();
    }
}

QString WorkingFiles::directory() const
{
    return m_job ? m_job->path() : workingFolder();
}

QString WorkingFiles::filePath(const QString &fileName) const
{
    return directory() + QLatin1Char('/') + fileName;
}

QString WorkingFiles::getFileURL(const QString &fileName) const
{
    createDirectory(directory());
    const QString location = filePath(fileName);
    removeFile(location);
    return location;
}

void WorkingFiles::clearTemporaryDirectory() const
{
    WorkingFolder::clear(temporaryDirectoryName);
}

void WorkingFiles::createDirectory(const QString &path) const
{
    WorkingFolder::createDirectory(path);
}

void WorkingFiles::removeFile(const QString &path) const
{
    WorkingFolder::removeFile(path);
}

} // namespace QuillfernKit
