#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <atomic>
#include <memory>

namespace Tarnwick {

// Copies one file to a chosen place on a worker: the bytes go to a
// temporary file beside the destination, which takes the destination's name
// only once complete, so a cancelled or failed copy leaves nothing behind and
// an existing file there stays as it was until then. Main thread only; the
// signals come on the main thread, one of the three ending signals per copy.
class FileCopyJob : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit FileCopyJob(QObject *parent = nullptr);
    ~FileCopyJob() override;

    double progress() const { return m_progress; }
    bool running() const { return m_running; }

    // Whether something (a link included) is at the URL's path already.
    Q_INVOKABLE static bool exists(const QUrl &url);
    // Starts copying; ignored while a copy runs.
    Q_INVOKABLE void start(const QUrl &source, const QUrl &destination);
    // Stops the running copy; it ends with cancelled() unless it was just
    // being completed.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void progressChanged();
    void runningChanged();
    void saved(const QUrl &destination);
    void failed(const QString &reason);
    void cancelled();

private:
    struct Shared;
    enum class Outcome { Saved, Failed, Cancelled };

    static void copy(const std::shared_ptr<Shared> &shared, const QString &source,
                     const QString &destination);
    static QString copyBytes(const std::shared_ptr<Shared> &shared, const QString &source,
                             const QString &destination, Outcome &outcome);
    void setProgress(double progress);
    void finish(Outcome outcome, const QUrl &destination, const QString &reason);

    std::shared_ptr<Shared> m_shared;
    double m_progress = 0;
    bool m_running = false;
};

} // namespace Tarnwick
