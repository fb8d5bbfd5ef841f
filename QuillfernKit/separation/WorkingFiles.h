#pragma once

#include <QString>

#include <memory>

namespace QuillfernKit {

class JobFolder;

// The working files of one kind of job, in the named folder of the user's
// data folder. A job begun here gets a folder of its own inside it
// ("<folder>/<job>/", the same file names within), locked while the job
// lives, so jobs of this and other processes leave each other's files
// alone. Without a job the names sit in the named folder itself.
class WorkingFiles
{
public:
    explicit WorkingFiles(QString folderName);
    ~WorkingFiles();
    WorkingFiles(const WorkingFiles &) = delete;
    WorkingFiles &operator=(const WorkingFiles &) = delete;

    const QString temporaryDirectoryName;

    // Drops the current job's folder and makes the new job's, after removing
    // the folders no live job holds. False, with the reason, when no folder
    // could be made.
    bool beginJob(QString *error);
    // Removes the job's folder with its files (unless it is kept).
    void endJob();
    // The job folders begun here, the current one included, stay on disk
    // once dropped: for a caller whose results outlive it.
    void keepJobFolders();
    bool hasJob() const { return m_job != nullptr; }
    // The job's folder, or the named folder without a job.
    QString directory() const;

    // Where the name is, with nothing touched.
    QString filePath(const QString &fileName) const;
    // The absolute path of the name; the folder exists and any file stored
    // under the name is gone.
    QString getFileURL(const QString &fileName) const;
    // Removes everything in the named folder that no live job holds, and the
    // folder itself once nothing is left.
    void clearTemporaryDirectory() const;
    void createDirectory(const QString &path) const;
    void removeFile(const QString &path) const;

private:
    QString workingFolder() const;

    std::unique_ptr<JobFolder> m_job;
    bool m_keepJobFolders = false;
};

} // namespace QuillfernKit
