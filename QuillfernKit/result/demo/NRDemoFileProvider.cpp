#include "NRDemoFileProvider.h"

#include "DemoFileProvider.h"

#include <QStringList>

namespace QuillfernKit {

FileInfoModel NRDemoFileProvider::getNRDemoFileInfo()
{
    using Names = DemoFileProvider::DemoFileConstants;
    DemoFileProvider::installSamples(
        {QLatin1String(Names::nrSampleFile), QLatin1String(Names::nrDenoisedFile)});
    return getNRDemoFileInfo(QDir(DemoFileProvider::demoFileFolder()));
}

FileInfoModel NRDemoFileProvider::getNRDemoFileInfo(const QDir &folder)
{
    using Names = DemoFileProvider::DemoFileConstants;
    const auto sample = DemoFileProvider::samplePath(folder, QLatin1String(Names::nrSampleFile));
    const auto denoised =
        DemoFileProvider::samplePath(folder, QLatin1String(Names::nrDenoisedFile));
    if (!sample || !denoised) {
        return {};
    }
    FileInfoModel info = FileInfoModel::getFileInfoModel(QUrl::fromLocalFile(*sample),
                                                         QUrl::fromLocalFile(*denoised));
    info.fileType = FileType::Audio;
    info.fileFormat = info.fileFormat.toLower();
    return info;
}

} // namespace QuillfernKit
