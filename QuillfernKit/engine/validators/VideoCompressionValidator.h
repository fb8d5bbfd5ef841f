#pragma once

#include "codes/SettingCodes.h"
#include "model/VideoFileInfoModel.h"

// Compression of the picture: on or off, high quality, encoder, CRF value and
// preset. The CRF bounds are offered to callers but not enforced on writes.
class VideoCompressionValidator
{
public:
    void enableCompression(VideoFileInfoModel &model) const;
    void disableCompression(VideoFileInfoModel &model) const;
    void enableHighQuality(VideoFileInfoModel &model) const;
    void disableHighQuality(VideoFileInfoModel &model) const;
    void updateVideoEncodingType(VideoFileInfoModel &model, VideoEncodingType type) const;
    void updateCRFvalue(VideoFileInfoModel &model, int crf) const;
    void updateEncodingPreset(VideoFileInfoModel &model, PresetType preset) const;

    int &getMinCRFvalue() { return m_minCRFvalue; }
    int &getMaxCRFvalue() { return m_maxCRFvalue; }

private:
    int m_minCRFvalue = 18;
    int m_maxCRFvalue = 32;
};
