#include "WiFiImporterViewModel.h"

#include "PickerTexts.h"
#include "QrCodeImage.h"
#include "WiFiUploadServer.h"

#include <QDir>
#include <QStandardPaths>

namespace iOS_MediaPicker {

WiFiImporterViewModel::WiFiImporterViewModel(QStringList allowedTypes, QObject *parent)
    : QObject(parent), m_allowedTypes(std::move(allowedTypes)), m_folder(defaultReceivedFolder())
{
}

WiFiImporterViewModel::~WiFiImporterViewModel() = default;

void WiFiImporterViewModel::setBindAddress(const QString &address)
{
    m_bindAddress = address;
}

void WiFiImporterViewModel::setReceivedFolder(const QString &folder)
{
    m_folder = folder;
}

void WiFiImporterViewModel::setNonceLifetime(std::chrono::milliseconds lifetime)
{
    m_nonceLifetime = lifetime;
}

QString WiFiImporterViewModel::errorMessage() const
{
    return m_phase == Phase::Failed ? PickerTexts::serverFailedToStart() : QString();
}

QString WiFiImporterViewModel::address() const
{
    return m_server ? m_server->address().toString() : QString();
}

QString WiFiImporterViewModel::pin() const
{
    return m_server ? m_server->pin() : QString();
}

void WiFiImporterViewModel::start()
{
    closeServer();
    setPhase(Phase::Preparing);
    auto server = std::make_unique<WiFiUploadServer>(
        WiFiUploadServer::Options{m_allowedTypes, m_folder, m_bindAddress, m_nonceLifetime});
    if (!server->start()) {
        setPhase(Phase::Failed);
        return;
    }
    connect(server.get(), &WiFiUploadServer::arrivalStarted, this,
            [this](quint64 id, const QString &name) {
                m_arrivals.started(id, name);
                setPhase(Phase::Receiving);
            });
    connect(server.get(), &WiFiUploadServer::arrivalProgress, &m_arrivals,
            &WiFiArrivalListModel::progressed);
    connect(server.get(), &WiFiUploadServer::arrivalCompleted, &m_arrivals,
            &WiFiArrivalListModel::completed);
    connect(server.get(), &WiFiUploadServer::arrivalFailed, &m_arrivals,
            &WiFiArrivalListModel::failed);
    connect(server.get(), &WiFiUploadServer::pinChanged, this, &WiFiImporterViewModel::pinChanged);
    m_server = std::move(server);
    m_qrCode = QrCodeImage::render(m_server->address().toString());
    Q_EMIT addressChanged();
    Q_EMIT pinChanged();
    setPhase(Phase::Waiting);
}

void WiFiImporterViewModel::stop()
{
    closeServer();
    m_arrivals.clear(false);
    setPhase(Phase::Idle);
}

QList<QUrl> WiFiImporterViewModel::importFiles()
{
    closeServer();
    const QList<QUrl> files = m_arrivals.selectedFiles();
    m_arrivals.clear(true);
    setPhase(Phase::Idle);
    Q_EMIT filesImported(files);
    return files;
}

QString WiFiImporterViewModel::defaultReceivedFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("WiFi_Received_Files"));
}

void WiFiImporterViewModel::setPhase(Phase phase)
{
    if (m_phase != phase) {
        m_phase = phase;
        Q_EMIT phaseChanged();
    }
}

void WiFiImporterViewModel::closeServer()
{
    if (!m_server) {
        return;
    }
    m_server.reset();
    m_qrCode = {};
    Q_EMIT addressChanged();
    Q_EMIT pinChanged();
}

} // namespace iOS_MediaPicker
