#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

namespace iOS_MediaPicker {

// Turns one song file into an M4A file with ffmpeg. start() reads the
// song's title and length; after probed() the owner names the output and
// calls exportTo(), which writes a ".part" file beside it and renames it
// into place (never over an existing file) when complete. Exactly one
// finished() ends a started export unless cancel() came first. Main thread
// only; nothing here waits on the programs.
class SongExport : public QObject
{
    Q_OBJECT

public:
    explicit SongExport(QString source, QObject *parent = nullptr);
    ~SongExport() override;

    // "<title>.m4a", or "Song.m4a" without a title; safe to store.
    static QString fileName(const QString &title);

    void start();
    void exportTo(const QString &destination);
    // Stops the programs and removes what this export wrote, a finished
    // output too. Whether it was still running.
    bool cancel();

    const QString &source() const { return m_source; }
    const QString &destination() const { return m_destination; }

Q_SIGNALS:
    // The song's title tag (empty without one).
    void probed(const QString &title);
    // Fraction of the song written, 0 to 1.
    void progressChanged(double fraction);
    // ok false: error says why, and nothing is left at the destination.
    void finished(bool ok, const QString &error);

private:
    void probeEnded(int exitCode, QProcess::ExitStatus status);
    void exportEnded(int exitCode, QProcess::ExitStatus status);
    void readProgress();
    void fail(const QString &error);
    QString partPath() const { return m_destination + QStringLiteral(".part"); }
    static void stop(QProcess &process);

    QString m_source;
    QString m_destination;
    QProcess m_probe;
    QProcess m_ffmpeg;
    double m_seconds = 0;
    bool m_running = false;
    bool m_written = false;
};

} // namespace iOS_MediaPicker
