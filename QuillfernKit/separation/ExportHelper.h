#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace QuillfernKit {

// How an exported file reaches the output folder.
enum class ExportOperationType { MOVE, COPY };

// The output folder "OUTPUT" in the user's documents folder, and the saving
// of an exported file there under the name of the file the user picked. An
// existing file is never replaced.
class ExportHelper
{
public:
    using Completion = std::function<void(bool success, const std::optional<QString> &path)>;
    using Clock = std::function<QDateTime()>;

    // Absent when the platform reports no documents folder. Neither tested
    // nor created here.
    static std::optional<QString> getOutputFilesDirectoryURL();

    // How many stamped names a save tries before it gives up.
    static constexpr int stampAttempts = 1000;

    // Saves exportedURL as <picked file's base name>.<exported extension>;
    // on a clash "_yyyyMMdd_HHmmsszzz" (local time from the clock, read once)
    // goes before the extension; when that name is taken too, the stamps of
    // the following milliseconds are tried, stampAttempts names in all. outputDirectory is not
    // used: the file always goes to the resolved output folder. The completion runs once, before
    // return.
    static void doLocalSaveTask(const QString &inputURL, const QString &exportedURL,
                                const QString &outputDirectory,
                                ExportOperationType exportOperationType,
                                const Completion &completion,
                                const Clock &now = &QDateTime::currentDateTime);

    // The name rule alone: "My Song.wav" and "stem.mp3" give "My Song.mp3".
    static QString targetName(const QString &inputURL, const QString &exportedURL);
    // "My Song.mp3" at 5 March 2024 14:07:09.123 gives
    // "My Song_20240305_140709123.mp3".
    static QString stampedName(const QString &name, const QDateTime &time);

private:
    // The plain name when free, else the first free stamped name; the last
    // name tried when none is free (the save then fails on it).
    static QString freeDestination(const QString &folder, const QString &name,
                                   const QDateTime &time);
    static bool place(const QString &source, const QString &destination,
                      ExportOperationType operation, const QDateTime &time, QString *error);
};

} // namespace QuillfernKit
