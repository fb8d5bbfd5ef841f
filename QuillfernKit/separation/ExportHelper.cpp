#include "ExportHelper.h"

#include "ConsoleLog.h"
#include "FileInfoVerifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace QuillfernKit {

namespace {

QString withoutExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

bool existsAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

std::optional<QString> ExportHelper::getOutputFilesDirectoryURL()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
        return std::nullopt;
    }
    return documents + QStringLiteral("/OUTPUT");
}

QString ExportHelper::targetName(const QString &inputURL, const QString &exportedURL)
{
    return withoutExtension(QFileInfo(inputURL).fileName()) + QLatin1Char('.') +
           FileInfoVerifier::pathExtension(exportedURL);
}

QString ExportHelper::stampedName(const QString &name, const QDateTime &time)
{
    const QString stamp = time.toLocalTime().toString(QStringLiteral("yyyyMMdd_HHmmsszzz"));
    return withoutExtension(name) + QLatin1Char('_') + stamp + QLatin1Char('.') +
           FileInfoVerifier::pathExtension(name);
}

QString ExportHelper::freeDestination(const QString &folder, const QString &name,
                                      const QDateTime &time)
{
    QString destination = folder + QLatin1Char('/') + name;
    for (int step = 0; step < stampAttempts && existsAt(destination); ++step) {
        destination = folder + QLatin1Char('/') + stampedName(name, time.addMSecs(step));
    }
    return destination;
}

bool ExportHelper::place(const QString &source, const QString &destination,
                         ExportOperationType operation, const QDateTime &time, QString *error)
{
    QFile file(source);
    if (operation == ExportOperationType::MOVE) {
        // rename() and copy() both refuse an existing destination.
        if (!file.rename(destination)) {
            *error = file.errorString();
            return false;
        }
        return true;
    }
    if (!file.copy(destination)) {
        *error = file.errorString();
        return false;
    }
    QFile copy(destination);
    if (!copy.open(QIODevice::ReadWrite) || !copy.setFileTime(time, QFile::FileModificationTime)) {
        *error = copy.errorString();
        return false;
    }
    return true;
}

void ExportHelper::doLocalSaveTask(const QString &inputURL, const QString &exportedURL,
                                   const QString &outputDirectory,
                                   ExportOperationType exportOperationType,
                                   const Completion &completion, const Clock &now)
{
    Q_UNUSED(outputDirectory);
    const QString name = targetName(inputURL, exportedURL);
    const auto folder = getOutputFilesDirectoryURL();
    if (!folder) {
        completion(false, std::nullopt);
        return;
    }
    if (!existsAt(*folder) && !QDir().mkpath(*folder)) {
        ConsoleLog::line(QStringLiteral("ERROR: Failed to create OUTPUT directory: ") +
                         QStringLiteral("cannot create ") + *folder);
        completion(false, std::nullopt);
        return;
    }
    const QDateTime time = now();
    const QString destination = freeDestination(*folder, name, time);
    QString error;
    if (!place(exportedURL, destination, exportOperationType, time, &error)) {
        ConsoleLog::line(QStringLiteral("ERROR: Failed to move/copy file: ") + error);
        completion(false, std::nullopt);
        return;
    }
    ConsoleLog::line(QStringLiteral("File saved at: ") + destination);
    completion(true, destination);
}

} // namespace QuillfernKit
