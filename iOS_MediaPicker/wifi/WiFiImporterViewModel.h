#pragma once

#include "WiFiArrivalListModel.h"

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <memory>

namespace iOS_MediaPicker {

class WiFiUploadServer;

// The Wi-Fi import screen's state: runs the upload server while the screen
// is shown, shows its address (also as a QR code) and PIN, lists the files
// as they arrive, and hands back the selected completed ones. One per
// presentation; main thread only.
class WiFiImporterViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY phaseChanged)
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
    Q_PROPERTY(QImage qrCode READ qrCode NOTIFY addressChanged)
    Q_PROPERTY(QString pin READ pin NOTIFY pinChanged)
    Q_PROPERTY(QStringList allowedTypes READ allowedTypes CONSTANT)
    Q_PROPERTY(iOS_MediaPicker::WiFiArrivalListModel *arrivals READ arrivals CONSTANT)

public:
    enum class Phase { Idle, Preparing, Waiting, Receiving, Failed };
    Q_ENUM(Phase)

    // allowedTypes: the file extensions accepted; an empty list accepts nothing.
    explicit WiFiImporterViewModel(QStringList allowedTypes, QObject *parent = nullptr);
    ~WiFiImporterViewModel() override;

    // Where the server listens; empty (the default) picks the first up
    // non-loopback IPv4 interface.
    void setBindAddress(const QString &address);
    void setReceivedFolder(const QString &folder);
    void setNonceLifetime(std::chrono::milliseconds lifetime);

    Phase phase() const { return m_phase; }
    QString errorMessage() const;
    QString address() const;
    QImage qrCode() const { return m_qrCode; }
    QString pin() const;
    QStringList allowedTypes() const { return m_allowedTypes; }
    WiFiArrivalListModel *arrivals() { return &m_arrivals; }

    // On showing, and from "Try Again".
    Q_INVOKABLE void start();
    // On hiding without an import: the port closes, received files go.
    Q_INVOKABLE void stop();
    // "Import Files": closes the port first, then hands back the selected
    // completed files in arrival order (also through filesImported).
    Q_INVOKABLE QList<QUrl> importFiles();

    static QString defaultReceivedFolder();

Q_SIGNALS:
    void phaseChanged();
    void addressChanged();
    void pinChanged();
    void filesImported(const QList<QUrl> &files);

private:
    void setPhase(Phase phase);
    void closeServer();

    const QStringList m_allowedTypes;
    QString m_bindAddress;
    QString m_folder;
    std::chrono::milliseconds m_nonceLifetime = std::chrono::seconds(300);
    std::unique_ptr<WiFiUploadServer> m_server;
    WiFiArrivalListModel m_arrivals;
    QImage m_qrCode;
    Phase m_phase = Phase::Idle;
};

} // namespace iOS_MediaPicker
