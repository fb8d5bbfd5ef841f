#include "SheetTestHost.h"

#include "ImportFilesViewModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

using namespace iOS_MediaPicker;

SheetTestHost::SheetTestHost(QObject *parent) : QObject(parent) {}

QObject *SheetTestHost::makeSheet(const QString &kind)
{
    QList<ImportFromOptionsType> options;
    SelectionLimit limit = SelectionLimit::one;
    if (kind == QLatin1String("home")) {
        options = {ImportFromOptionsType::photos({MediaFormat::video}),
                   ImportFromOptionsType::files({MediaFormat::video, MediaFormat::audio}),
                   ImportFromOptionsType::url({QStringLiteral("mp3"), QStringLiteral("mp4")})};
    } else if (kind == QLatin1String("several")) {
        options = {ImportFromOptionsType::files({MediaFormat::video, MediaFormat::audio})};
        limit = SelectionLimit::infinity;
    }
    return new ImportFilesViewModel(this, options, limit, {}, {}, this);
}

QUrl SheetTestHost::makeFile(const QString &name, const QByteArray &text)
{
    const QString path = m_files.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        return {};
    }
    return QUrl::fromLocalFile(path);
}

QString SheetTestHost::contentOf(const QUrl &file) const
{
    QFile readable(file.toLocalFile());
    return readable.open(QIODevice::ReadOnly) ? QString::fromUtf8(readable.readAll()) : QString();
}

QString SheetTestHost::folderOf(const QUrl &file) const
{
    return QFileInfo(file.toLocalFile()).absolutePath();
}

bool SheetTestHost::isPrivateFolder(const QString &folder) const
{
    const auto mode =
        std::filesystem::status(folder.toStdString()).permissions() & std::filesystem::perms::mask;
    return mode == std::filesystem::perms::owner_all;
}

void SheetTestHost::clear()
{
    m_imports.clear();
    m_analytics.clear();
    Q_EMIT recorded();
}

void SheetTestHost::didImportFiles(const QList<QUrl> &urls)
{
    QVariantList files;
    for (const QUrl &url : urls) {
        files.append(url);
    }
    m_imports.append(QVariant(files));
    Q_EMIT recorded();
}

void SheetTestHost::logAnalytics(const QString &event, const QString &key, const QString &value)
{
    m_analytics.append(event + QLatin1Char('|') + key + QLatin1Char('|') + value);
    Q_EMIT recorded();
}

bool SheetTestHost::onClickAsset(int)
{
    return true;
}
