#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <memory>

namespace iOS_MediaPicker {

// The upload server a phone's browser sends files to: plain HTTP on one
// IPv4 address with a port the system chooses, guarded by HTTP Digest
// authentication with a four-digit PIN that is new for every session.
// Serves the upload page at "/" and takes multipart/form-data uploads (field
// "files") at "/upload", written into a private folder. Requests run on the
// server's own threads; the signals arrive on the thread that owns this
// object.
class WiFiUploadServer : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QStringList allowedTypes; // extensions without a dot, any case
        QString folder;           // created 0700 when missing
        QString bindAddress;      // empty: the first up non-loopback IPv4 interface
        std::chrono::milliseconds nonceLifetime = std::chrono::seconds(300);
    };

    explicit WiFiUploadServer(Options options, QObject *parent = nullptr);
    ~WiFiUploadServer() override;

    // Starts a session with a new PIN; false when there is no address to
    // bind or the port could not be opened.
    bool start();
    // Closes the port at once; uploads still running are dropped.
    void stop();
    bool isRunning() const;

    QUrl address() const;
    QString pin() const;

    static QString firstLanAddress();

Q_SIGNALS:
    void arrivalStarted(quint64 id, const QString &fileName);
    void arrivalProgress(quint64 id, qint64 bytesReceived);
    void arrivalCompleted(quint64 id, const QString &path);
    void arrivalFailed(quint64 id);
    void pinChanged();

private:
    class Session;

    const Options m_options;
    std::shared_ptr<Session> m_session;
    QUrl m_address;
    QString m_pin;
};

} // namespace iOS_MediaPicker
