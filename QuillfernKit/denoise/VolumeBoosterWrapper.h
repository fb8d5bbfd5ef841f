#pragma once

#include "FFmpegWorkerProtocol.h"
#include "FilePathManager.h"
#include "ProcessMode.h"

#include "arguments/VolumeBooster.h"

#include <QString>

#include <functional>

namespace QuillfernKit {

// Writes a copy of a media file with its sound multiplied by a gain (0 is
// silence, 1 unchanged, 2.5 the most), the picture of a video copied as it
// is. The copy is "volume_boosted_video.<the input's extension>" in the
// booster's own working folder, replaced by every call. The runner is not
// owned and must outlive the booster (or be null).
class VolumeBooster
{
public:
    using Completion = std::function<void(bool success, const QString &outputPath)>;

    explicit VolumeBooster(FFmpegWorkerProtocol *ffmpegWorkerProtocol);

    // The completion runs once, on the main thread: with false when there
    // is no runner, when the gain is not finite or ffmpeg fails. The mode
    // does not change the result.
    void updateVolume(const QString &inputPath, double volumeLevel, ProcessMode processMode,
                      Completion completion);

private:
    ::VolumeBooster m_volumeBooster;
    FilePathManager m_filePathManager;
    FFmpegWorkerProtocol *m_ffmpegWorkerProtocol;
};

} // namespace QuillfernKit
