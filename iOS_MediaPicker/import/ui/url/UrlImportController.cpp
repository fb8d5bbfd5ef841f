#include "UrlImportController.h"

#include "ConfigurationModel.h"
#include "URLEntryValidator.h"

#include <QTimer>

namespace iOS_MediaPicker {

UrlImportController::UrlImportController(QObject *parent) : QObject(parent) {}

UrlImportController::~UrlImportController()
{
    delete m_download;
}

void UrlImportController::setSupportedFileFormats(const QStringList &formats)
{
    if (m_supportedFileFormats != formats) {
        m_supportedFileFormats = formats;
        Q_EMIT supportedFileFormatsChanged();
    }
}

void UrlImportController::setMediaURLString(const QString &text)
{
    if (m_mediaURLString != text) {
        m_mediaURLString = text;
        Q_EMIT mediaURLStringChanged();
    }
}

void UrlImportController::setErrorMessage(const QString &message)
{
    if (m_errorMessage != message) {
        m_errorMessage = message;
        Q_EMIT errorMessageChanged();
    }
}

void UrlImportController::setErrorReturnDelayMs(int delayMs)
{
    if (m_errorReturnDelayMs != delayMs) {
        m_errorReturnDelayMs = delayMs;
        Q_EMIT errorReturnDelayMsChanged();
    }
}

void UrlImportController::setDownloading(bool downloading)
{
    if (m_isDownloading != downloading) {
        m_isDownloading = downloading;
        Q_EMIT isDownloadingChanged();
    }
}

void UrlImportController::downloadTapped()
{
    if (m_closed) {
        return;
    }
    const auto configuration = ConfigurationModel::createURLFileImporter(m_supportedFileFormats);
    const QString message = URLEntryValidator::check(m_mediaURLString, configuration);
    if (!message.isEmpty()) {
        setErrorMessage(message);
        return;
    }
    startDownloading();
}

void UrlImportController::close()
{
    finish({});
}

void UrlImportController::startDownloading()
{
    dropDownload();
    m_download = new DownloadInProgressViewModel(
        QUrl(m_mediaURLString, QUrl::StrictMode),
        [this](const QUrl &file) { handleDownloadComplete(file); }, [this] { close(); },
        [this](const QString &message) { handleDownloadError(message); });
    Q_EMIT downloadChanged();
    setDownloading(true);
    setErrorMessage(QString());
}

void UrlImportController::handleDownloadComplete(const QUrl &file)
{
    finish(file);
}

void UrlImportController::handleDownloadError(const QString &message)
{
    QTimer::singleShot(m_errorReturnDelayMs, this, [this, message] { returnToEntry(message); });
}

void UrlImportController::returnToEntry(const QString &message)
{
    if (m_closed) {
        return;
    }
    setErrorMessage(message);
    setDownloading(false);
    dropDownload();
}

// The engine is still on the call stack when it reports, and the view over
// it may still read it: it goes once control is back in the event loop.
void UrlImportController::dropDownload()
{
    if (m_download) {
        DownloadInProgressViewModel *old = m_download;
        m_download = nullptr;
        Q_EMIT downloadChanged();
        old->deleteLater();
    }
}

// Hands the file on (if any) and closes, once, after the reporting engine
// has returned, so the host may tear the screen down in its handlers.
void UrlImportController::finish(const QUrl &file)
{
    if (m_closed) {
        return;
    }
    m_closed = true;
    QTimer::singleShot(0, this, [this, file] {
        if (file.isValid()) {
            Q_EMIT documentDownloaded(file);
        }
        Q_EMIT closed();
    });
}

} // namespace iOS_MediaPicker
