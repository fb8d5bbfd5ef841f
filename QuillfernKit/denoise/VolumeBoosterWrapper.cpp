#include "VolumeBoosterWrapper.h"

#include "FileInfoVerifier.h"

#include <QFileInfo>
#include <QTimer>

#include <cmath>

namespace QuillfernKit {

VolumeBooster::VolumeBooster(FFmpegWorkerProtocol *ffmpegWorkerProtocol)
    : m_ffmpegWorkerProtocol(ffmpegWorkerProtocol)
{
    // A folder of its own, so that a job's start leaves the copy alone.
    QString error;
    m_filePathManager.beginJob(&error);
}

void VolumeBooster::updateVolume(const QString &inputPath, double volumeLevel,
                                 ProcessMode processMode, Completion completion)
{
    Q_UNUSED(processMode);
    const QString output = m_filePathManager.getFileURL(m_filePathManager.volume_boosted_video,
                                                        FileInfoVerifier::pathExtension(inputPath));
    if (!m_ffmpegWorkerProtocol || !std::isfinite(volumeLevel)) {
        QTimer::singleShot(0, [completion, output] { completion(false, output); });
        return;
    }
    const auto arguments = m_volumeBooster.getVolumeBoostCommand(
        QFileInfo(inputPath).absoluteFilePath().toStdString(),
        QFileInfo(output).absoluteFilePath().toStdString(), StreamType::VIDEO, volumeLevel);
    m_ffmpegWorkerProtocol->executeFFmpeg(
        arguments,
        [completion, output](bool success, const std::string &) { completion(success, output); });
}

} // namespace QuillfernKit
