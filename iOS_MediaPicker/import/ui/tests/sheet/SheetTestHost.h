#pragma once

#include "ImportFilesViewModelDelegate.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantList>

// The import sheet's host in the Qt Quick tests: makes sheets with itself as
// delegate, records what they hand over, and writes files to pick.
class SheetTestHost : public QObject, public iOS_MediaPicker::ImportFilesViewModelDelegate
{
    Q_OBJECT
    Q_PROPERTY(QVariantList imports READ imports NOTIFY recorded)
    Q_PROPERTY(QStringList analytics READ analytics NOTIFY recorded)

public:
    explicit SheetTestHost(QObject *parent = nullptr);

    QVariantList imports() const { return m_imports; }
    QStringList analytics() const { return m_analytics; }

    // "home": photos, files and URL, one file; "several": files, any
    // number; "none": no rows. The sheets live as long as the host.
    Q_INVOKABLE QObject *makeSheet(const QString &kind);
    // A file of the given name and text in a folder of the host's.
    Q_INVOKABLE QUrl makeFile(const QString &name, const QByteArray &text);
    Q_INVOKABLE QString contentOf(const QUrl &file) const;
    Q_INVOKABLE QString folderOf(const QUrl &file) const;
    Q_INVOKABLE bool isPrivateFolder(const QString &folder) const;
    // Forgets what was recorded.
    Q_INVOKABLE void clear();

    void didImportFiles(const QList<QUrl> &urls) override;
    void logAnalytics(const QString &event, const QString &key, const QString &value) override;
    bool onClickAsset(int assetCount) override;

Q_SIGNALS:
    void recorded();

private:
    QTemporaryDir m_files;
    QVariantList m_imports;
    QStringList m_analytics;
};
