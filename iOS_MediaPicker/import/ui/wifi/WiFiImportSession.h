#pragma once

#include "WiFiImporterViewModel.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace iOS_MediaPicker {

// Holds the Wi-Fi import screen's view model: made once, with the allowed
// types, when the screen is made (one per presentation), and kept until the
// screen goes.
class WiFiImportSession : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(
        QStringList allowedTypes READ allowedTypes WRITE setAllowedTypes NOTIFY allowedTypesChanged)
    Q_PROPERTY(QString bindAddress READ bindAddress WRITE setBindAddress NOTIFY bindAddressChanged)
    Q_PROPERTY(QString receivedFolder READ receivedFolder WRITE setReceivedFolder NOTIFY
                   receivedFolderChanged)
    Q_PROPERTY(
        iOS_MediaPicker::WiFiImporterViewModel *viewModel READ viewModel NOTIFY viewModelChanged)
    QML_ELEMENT

public:
    using QObject::QObject;
    ~WiFiImportSession() override;

    QStringList allowedTypes() const { return m_allowedTypes; }
    // Read once, when the view model is made.
    void setAllowedTypes(const QStringList &types);
    QString bindAddress() const { return m_bindAddress; }
    // Empty: the first up non-loopback IPv4 interface.
    void setBindAddress(const QString &address);
    QString receivedFolder() const { return m_receivedFolder; }
    // Empty: the view model's own folder.
    void setReceivedFolder(const QString &folder);
    WiFiImporterViewModel *viewModel() const { return m_viewModel.get(); }

    // Puts the server's address on the clipboard.
    Q_INVOKABLE void copyAddress() const;

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void allowedTypesChanged();
    void bindAddressChanged();
    void receivedFolderChanged();
    void viewModelChanged();

private:
    void configure();

    QStringList m_allowedTypes;
    QString m_bindAddress;
    QString m_receivedFolder;
    std::unique_ptr<WiFiImporterViewModel> m_viewModel;
};

} // namespace iOS_MediaPicker
