#include "WiFiImportSession.h"

#include <QClipboard>
#include <QGuiApplication>

namespace iOS_MediaPicker {

WiFiImportSession::~WiFiImportSession() = default;

void WiFiImportSession::setAllowedTypes(const QStringList &types)
{
    if (m_allowedTypes != types) {
        m_allowedTypes = types;
        Q_EMIT allowedTypesChanged();
    }
}

void WiFiImportSession::setBindAddress(const QString &address)
{
    if (m_bindAddress != address) {
        m_bindAddress = address;
        configure();
        Q_EMIT bindAddressChanged();
    }
}

void WiFiImportSession::setReceivedFolder(const QString &folder)
{
    if (m_receivedFolder != folder) {
        m_receivedFolder = folder;
        configure();
        Q_EMIT receivedFolderChanged();
    }
}

void WiFiImportSession::copyAddress() const
{
    if (m_viewModel && !m_viewModel->address().isEmpty()) {
        QGuiApplication::clipboard()->setText(m_viewModel->address());
    }
}

void WiFiImportSession::componentComplete()
{
    m_viewModel = std::make_unique<WiFiImporterViewModel>(m_allowedTypes);
    configure();
    Q_EMIT viewModelChanged();
}

void WiFiImportSession::configure()
{
    if (!m_viewModel) {
        return;
    }
    m_viewModel->setBindAddress(m_bindAddress);
    m_viewModel->setReceivedFolder(m_receivedFolder.isEmpty()
                                       ? WiFiImporterViewModel::defaultReceivedFolder()
                                       : m_receivedFolder);
}

} // namespace iOS_MediaPicker
