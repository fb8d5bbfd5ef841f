#pragma once

#include <QString>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <system_error>

namespace Tarnwick {

// Removes the Output tab's files from disk and names the program's folders.
class FilePathManager
{
public:
    // Removes one item without following links; sets the error on failure.
    using Remover = std::function<void(const std::filesystem::path &, std::error_code &)>;

    const QString temporaryDirectoryName = QStringLiteral("TEMP_FILES");
    const QString pickedFileDirectoryName = QStringLiteral("PICKED_FILES");
    const QString demoFileDirectoryName = QStringLiteral("DEMO_FILES");
    const QString picked_file = QStringLiteral("picked_file");

    FilePathManager();
    explicit FilePathManager(Remover remover);

    // Removes whatever is at the URL: a file, a link (even a dangling one,
    // never its target) or a folder with everything in it (links inside
    // are removed, not followed). Answers whether nothing is left at the
    // path; a failure also prints one line naming the URL.
    bool removeFile(const QUrl &url) const;

private:
    Remover m_remover;
};

} // namespace Tarnwick
