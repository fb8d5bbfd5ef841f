#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace QuillfernKit {

// One job's own folder inside a working folder. Its lock file is taken
// before anything is written and held until the job is dropped; the folder
// is removed with its files then, unless it is kept. A folder whose lock is
// free or stale (its process is gone) belongs to no live job.
class JobFolder
{
public:
    // A new folder inside the parent folder (made on demand), locked;
    // nullptr with the reason when none could be made.
    static std::unique_ptr<JobFolder> create(const QString &parent, QString *error);
    ~JobFolder();
    JobFolder(const JobFolder &) = delete;
    JobFolder &operator=(const JobFolder &) = delete;

    const QString &path() const { return m_path; }
    // The folder stays with its files once dropped; only the lock goes.
    void keep() { m_kept = true; }

    // Removes what no live job holds inside the parent: the unheld job
    // folders, and plain files too unless foldersOnly. Returns the number of
    // entries left because a live job (here or in another process) holds them.
    static int removeUnheld(const QString &parent, bool foldersOnly);

private:
    JobFolder(QString path, std::unique_ptr<QLockFile> lock);

    // Empties and removes a job folder if nobody holds it; false when held.
    static bool removeIfUnheld(const QString &folder);

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_kept = false;
};

} // namespace QuillfernKit
