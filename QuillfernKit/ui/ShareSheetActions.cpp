#include "ShareSheetActions.h"

#include "UiLog.h"

#include <QClipboard>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <fcntl.h>
#include <unistd.h>

namespace QuillfernKit {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalOpenURI = QStringLiteral("org.freedesktop.portal.OpenURI");
const QString fileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString fileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");

} // namespace

ShareSheetActions::ShareSheetActions(QObject *parent)
    : QObject(parent), m_connection(QDBusConnection::sessionBus())
{
}

void ShareSheetActions::setConnection(const QDBusConnection &connection)
{
    m_connection = connection;
}

QStringList ShareSheetActions::encodedUris(const QList<QUrl> &files)
{
    QStringList uris;
    for (const QUrl &file : files) {
        uris.append(QString::fromLatin1(file.toEncoded()));
    }
    return uris;
}

void ShareSheetActions::copyFiles(const QList<QUrl> &files) const
{
    const QStringList uris = encodedUris(files);
    auto *data = new QMimeData;
    QByteArray uriList;
    for (const QString &uri : uris) {
        uriList += uri.toLatin1() + "\r\n";
    }
    data->setData(QStringLiteral("text/uri-list"), uriList);
    data->setData(QStringLiteral("x-special/gnome-copied-files"),
                  QStringLiteral("copy\n%1").arg(uris.join(QLatin1Char('\n'))).toLatin1());
    QGuiApplication::clipboard()->setMimeData(data);
}

bool ShareSheetActions::canOpenWith(const QList<QUrl> &files)
{
    return files.size() == 1 && files.first().isLocalFile() &&
           QFileInfo(files.first().toLocalFile()).isFile();
}

bool ShareSheetActions::serviceMissing(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
        return true;
    default:
        return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

void ShareSheetActions::openWith(const QUrl &file)
{
    if (!canOpenWith({file})) {
        qCWarning(lcUi, "ShareSheet: only a regular file can be opened with another program");
        Q_EMIT openWithFinished(Route::Nothing);
        return;
    }
    const int fd = ::open(QFile::encodeName(file.toLocalFile()).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        qCWarning(lcUi, "ShareSheet: cannot open the file to hand it on: %s", strerror(errno));
        Q_EMIT openWithFinished(Route::Nothing);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(portalService, portalPath, portalOpenURI, "OpenFile");
    const QVariantMap options{{QStringLiteral("ask"), true}};
    call << QString() << QVariant::fromValue(QDBusUnixFileDescriptor(fd)) << options;
    ::close(fd);
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, file, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        // Any answer from the portal, a cancel included, ends the action there.
        Q_EMIT openWithFinished(reply.isError() ? openWithFallback(file, reply.error())
                                                : Route::Service);
    });
}

ShareSheetActions::Route ShareSheetActions::openWithFallback(const QUrl &file,
                                                             const QDBusError &error) const
{
    if (!serviceMissing(error)) {
        qCWarning(lcUi, "ShareSheet: the portal could not open the file: %s",
                  qPrintable(error.message()));
        return Route::Nothing;
    }
    return QDesktopServices::openUrl(file) ? Route::Fallback : Route::Nothing;
}

void ShareSheetActions::showInFolder(const QList<QUrl> &files)
{
    if (files.isEmpty()) {
        Q_EMIT showInFolderFinished(Route::Nothing);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(fileManagerService, fileManagerPath,
                                                       fileManagerService, "ShowItems");
    call << encodedUris(files) << QString();
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    const QUrl first = files.first();
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, first, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<> reply = *watcher;
        Q_EMIT showInFolderFinished(reply.isError() ? showInFolderFallback(first, reply.error())
                                                    : Route::Service);
    });
}

ShareSheetActions::Route ShareSheetActions::showInFolderFallback(const QUrl &firstFile,
                                                                 const QDBusError &error) const
{
    if (!serviceMissing(error)) {
        qCWarning(lcUi, "ShareSheet: the file manager could not show the files: %s",
                  qPrintable(error.message()));
    }
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(firstFile.toLocalFile()).absolutePath());
    return QDesktopServices::openUrl(folder) ? Route::Fallback : Route::Nothing;
}

} // namespace QuillfernKit
