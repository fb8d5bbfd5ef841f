#include "DemoFileProvider.h"

#include "DemoFileInstaller.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <optional>

namespace QuillfernKit {

namespace {

QString fileName(const QString &name)
{
    return name + QLatin1Char('.') +
           QLatin1String(DemoFileProvider::DemoFileConstants::fileExtension);
}

QStringList twkNames()
{
    using Names = DemoFileProvider::DemoFileConstants;
    return {QLatin1String(Names::twkSampleFile), QLatin1String(Names::twkVocalFile),
            QLatin1String(Names::twkMusicFile)};
}

} // namespace

QString DemoFileProvider::demoFileFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/DEMO_FILES");
}

bool DemoFileProvider::installSamples(const QStringList &names)
{
    const QDir resources{QLatin1String(resourceFolder)};
    const QDir target(demoFileFolder());
    return std::all_of(names.begin(), names.end(), [&](const QString &name) {
        return DemoFileInstaller::install(resources.filePath(fileName(name)),
                                          target.filePath(fileName(name)));
    });
}

std::optional<QString> DemoFileProvider::samplePath(const QDir &folder, const QString &name)
{
    const QFileInfo file(folder.filePath(fileName(name)));
    return file.isFile() ? std::optional<QString>(file.absoluteFilePath()) : std::nullopt;
}

QuillfernFileInfo DemoFileProvider::getTWKDemoFileInfo()
{
    installSamples(twkNames());
    return getTWKDemoFileInfo(QDir(demoFileFolder()));
}

QuillfernFileInfo DemoFileProvider::getTWKDemoFileInfo(const QDir &folder)
{
    using Names = DemoFileConstants;
    const auto sample = samplePath(folder, QLatin1String(Names::twkSampleFile));
    const auto vocal = samplePath(folder, QLatin1String(Names::twkVocalFile));
    const auto music = samplePath(folder, QLatin1String(Names::twkMusicFile));
    if (!sample || !vocal || !music) {
        return {};
    }
    QuillfernFileInfo info = QuillfernFileInfo::getFileInfoModel(
        QUrl::fromLocalFile(*sample), QUrl::fromLocalFile(*vocal), QUrl::fromLocalFile(*music));
    info.mediaType = MediaType::audio;
    info.fileFormat = info.fileFormat.toLower();
    if (!std::isfinite(info.duration)) {
        info.duration = 0;
    }
    return info;
}

} // namespace QuillfernKit
