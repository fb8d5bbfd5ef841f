#pragma once

#include "DownloadInProgressViewModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

namespace iOS_MediaPicker {

// The state behind the download-from-URL screen: the typed address, the
// entry's error line, and whether the download runs. Each start of a
// download gets a fresh engine; a finished download is handed on as
// documentDownloaded and then closed; a failure returns to the entry after
// errorReturnDelayMs with its message, the address kept. Main thread only.
class UrlImportController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList supportedFileFormats READ supportedFileFormats WRITE
                   setSupportedFileFormats NOTIFY supportedFileFormatsChanged)
    Q_PROPERTY(QString mediaURLString READ mediaURLString WRITE setMediaURLString NOTIFY
                   mediaURLStringChanged)
    Q_PROPERTY(
        QString errorMessage READ errorMessage WRITE setErrorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY isDownloadingChanged)
    // The running download's engine (a DownloadInProgressViewModel), or null.
    Q_PROPERTY(QObject *download READ downloadObject NOTIFY downloadChanged)
    Q_PROPERTY(int errorReturnDelayMs READ errorReturnDelayMs WRITE setErrorReturnDelayMs NOTIFY
                   errorReturnDelayMsChanged)

public:
    static constexpr int defaultErrorReturnDelayMs = 500;

    explicit UrlImportController(QObject *parent = nullptr);
    ~UrlImportController() override;

    const QStringList &supportedFileFormats() const { return m_supportedFileFormats; }
    void setSupportedFileFormats(const QStringList &formats);
    const QString &mediaURLString() const { return m_mediaURLString; }
    void setMediaURLString(const QString &text);
    const QString &errorMessage() const { return m_errorMessage; }
    void setErrorMessage(const QString &message);
    bool isDownloading() const { return m_isDownloading; }
    DownloadInProgressViewModel *download() const { return m_download; }
    QObject *downloadObject() const { return m_download; }
    int errorReturnDelayMs() const { return m_errorReturnDelayMs; }
    void setErrorReturnDelayMs(int delayMs);

    // The download button: checks the address, then starts the download or
    // writes the check's message into the error line.
    Q_INVOKABLE void downloadTapped();
    // The entry's close button: leaves with nothing handed back.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void supportedFileFormatsChanged();
    void mediaURLStringChanged();
    void errorMessageChanged();
    void isDownloadingChanged();
    void downloadChanged();
    void errorReturnDelayMsChanged();
    // The downloaded file, once per finished download, before closed().
    void documentDownloaded(const QUrl &url);
    void closed();

private:
    void startDownloading();
    void handleDownloadComplete(const QUrl &file);
    void handleDownloadError(const QString &message);
    void returnToEntry(const QString &message);
    void setDownloading(bool downloading);
    void dropDownload();
    void finish(const QUrl &file);

    QStringList m_supportedFileFormats;
    QString m_mediaURLString;
    QString m_errorMessage;
    bool m_isDownloading = false;
    bool m_closed = false;
    int m_errorReturnDelayMs = defaultErrorReturnDelayMs;
    QPointer<DownloadInProgressViewModel> m_download;
};

} // namespace iOS_MediaPicker
