#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <thread>

namespace iOS_MediaPicker {

// Copies one file off the GUI thread, in chunks (copy_file_range, or plain
// reads and writes where the file systems cannot), into a ".part" file
// beside the destination that is renamed into place only when complete and
// never over an existing file. Progress and the end arrive on the copier's
// thread; after cancel() or destruction nothing more arrives and no part
// file stays behind.
class FileCopier : public QObject
{
    Q_OBJECT

public:
    FileCopier(QString source, QString destination, QObject *parent = nullptr);
    ~FileCopier() override;

    void start();
    void cancel();

    const QString &source() const { return m_source; }
    const QString &destination() const { return m_destination; }

Q_SIGNALS:
    // Fraction of the bytes copied, 0 to 1.
    void progressChanged(double fraction);
    // ok false: error says why (nothing is left at the destination).
    void finished(bool ok, const QString &error);

private:
    void run();
    QString copyInto(const QString &part);
    void report(qint64 copied, qint64 size);

    QString m_source;
    QString m_destination;
    std::atomic<bool> m_cancelled = false;
    std::thread m_thread;
};

} // namespace iOS_MediaPicker
