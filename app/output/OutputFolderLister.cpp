#include "OutputFolderLister.h"

#include "FileHelper.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace Tarnwick {

namespace {

// QDir cannot tell an empty folder from one that cannot be read.
std::optional<QString> openError(const QString &folder)
{
    DIR *handle = ::opendir(QFile::encodeName(folder).constData());
    if (handle == nullptr) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    ::closedir(handle);
    return std::nullopt;
}

FolderEntry entryAt(const QString &folder, const QString &name,
                    const OutputFolderLister::TimeReader &readTime)
{
    FolderEntry entry;
    entry.name = name;
    entry.path = folder + QLatin1Char('/') + name;
    entry.modifiedNs = readTime(entry.path);
    const auto size = FileHelper::regularFileSize(entry.path);
    entry.isRegularFile = size.has_value();
    entry.size = size.value_or(-1);
    return entry;
}

} // namespace

FolderListing OutputFolderLister::list(const QString &folder, const TimeReader &readTime)
{
    FolderListing listing;
    listing.error = openError(folder);
    if (listing.error) {
        return listing;
    }
    const QString absolute = QDir(folder).absolutePath();
    const QStringList names = QDir(absolute).entryList(
        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    listing.entries.reserve(static_cast<size_t>(names.size()));
    for (const QString &name : names) {
        listing.entries.push_back(entryAt(absolute, name, readTime));
    }
    std::stable_sort(listing.entries.begin(), listing.entries.end(),
                     [](const FolderEntry &a, const FolderEntry &b) {
                         return a.modifiedNs.value_or(INT64_MIN) > b.modifiedNs.value_or(INT64_MIN);
                     });
    return listing;
}

std::optional<qint64> OutputFolderLister::ownModifiedNs(const QString &path)
{
    struct stat status
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

} // namespace Tarnwick
