#include "TarnwickFilePathManager.h"

#include "ConsoleLog.h"

namespace Tarnwick {

namespace {

// A link counts as present whether or not its target exists.
bool isPresent(const std::filesystem::path &path)
{
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

void removeItem(const std::filesystem::path &path, std::error_code &error)
{
    std::filesystem::remove_all(path, error);
}

} // namespace

FilePathManager::FilePathManager() : m_remover(&removeItem) {}

FilePathManager::FilePathManager(Remover remover) : m_remover(std::move(remover)) {}

bool FilePathManager::removeFile(const QUrl &url) const
{
    const std::filesystem::path path = url.toLocalFile().toStdString();
    if (!isPresent(path)) {
        return true;
    }
    std::error_code error;
    m_remover(path, error);
    if (error || isPresent(path)) {
        QuillfernKit::ConsoleLog::line(QStringLiteral("Can not remove file at path - ") +
                                       url.toString());
        return false;
    }
    return true;
}

} // namespace Tarnwick
