#include "model/FileSizeHelper.h"

#include <cmath>

double FileSizeHelper::calculateEstimatedSize(FileInfoModel &model) const
{
    // Milliseconds times kbit/s counts bits; 2^23 bits make a mebibyte.
    const double duration = model.getVideoInfoModel().getFileDuration();
    const double videoKbps = model.getVideoInfoModel().getBitrate().getSelectedBitrate();
    const double audioKbps = model.getAudioInfoModel().getBitrate().getSelectedBitrate();
    return (duration * videoKbps + duration * audioKbps) * std::ldexp(1.0, -23);
}
