#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class QDBusError;

namespace QuillfernKit {

// What the share menu does with a list of local files: puts them on the
// clipboard, hands one to another program of the user's choice, or shows
// them in the file manager. The desktop's services are reached over the
// session bus (the desktop portal, the file manager); without them the files
// go to the desktop's default handler instead. The calls never wait: each
// action ends with its signal. Main thread only.
class ShareSheetActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    // How an action ended: through the desktop's service, through the
    // default handler because the service is missing, or with nothing done.
    enum class Route { Service, Fallback, Nothing };
    Q_ENUM(Route)

    explicit ShareSheetActions(QObject *parent = nullptr);
    // The bus on which the services are looked for; the session bus by default.
    void setConnection(const QDBusConnection &connection);

    // Every file on the clipboard, as a URI list and as copied files.
    Q_INVOKABLE void copyFiles(const QList<QUrl> &files) const;
    // Whether "Open With…" applies: exactly one file, regular through its links.
    Q_INVOKABLE static bool canOpenWith(const QList<QUrl> &files);
    // Lets the user pick a program for the file through the portal, which
    // asks; the default handler only when there is no portal.
    Q_INVOKABLE void openWith(const QUrl &file);
    // Shows every file in the file manager; without one, opens the folder of
    // the first file.
    Q_INVOKABLE void showInFolder(const QList<QUrl> &files);

Q_SIGNALS:
    void openWithFinished(QuillfernKit::ShareSheetActions::Route route);
    void showInFolderFinished(QuillfernKit::ShareSheetActions::Route route);

private:
    static bool serviceMissing(const QDBusError &error);
    static QStringList encodedUris(const QList<QUrl> &files);
    Route openWithFallback(const QUrl &file, const QDBusError &error) const;
    Route showInFolderFallback(const QUrl &firstFile, const QDBusError &error) const;

    QDBusConnection m_connection;
};

} // namespace QuillfernKit
