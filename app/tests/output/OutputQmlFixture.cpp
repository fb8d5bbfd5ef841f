#include "OutputQmlFixture.h"

#include "ExportHelper.h"
#include "TestMedia.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString OutputQmlFixture::resetOutputFolder() const
{
    const QString folder = QuillfernKit::ExportHelper::getOutputFilesDirectoryURL().value();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

QString OutputQmlFixture::makeMedia(const QString &name, int modifiedSecondsAgo) const
{
    const QString folder = QuillfernKit::ExportHelper::getOutputFilesDirectoryURL().value();
    const TarnwickTest::TestMedia media(folder.toStdString());
    const auto path = name.endsWith(QLatin1String(".mp4"))
                          ? media.mp4WithSound(name.toStdString(), 1.0, "640x360")
                          : media.mp3Tone(name.toStdString(), {.seconds = 1.0});
    const QString file = QString::fromStdString(path.string());
    QFile handle(file);
    if (!handle.open(QIODevice::ReadWrite) ||
        !handle.setFileTime(QDateTime::currentDateTime().addSecs(-modifiedSecondsAgo),
                            QFileDevice::FileModificationTime)) {
        qFatal("cannot date %s", qPrintable(file));
    }
    return file;
}

bool OutputQmlFixture::exists(const QString &path) const
{
    return QFileInfo::exists(path);
}
