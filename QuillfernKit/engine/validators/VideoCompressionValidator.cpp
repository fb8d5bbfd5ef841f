#include "validators/VideoCompressionValidator.h"

void VideoCompressionValidator::enableCompression(VideoFileInfoModel &model) const
{
    model.getVideoCompression().enableCompression();
}

void VideoCompressionValidator::disableCompression(VideoFileInfoModel &model) const
{
    model.getVideoCompression().disableCompression();
}

void VideoCompressionValidator::enableHighQuality(VideoFileInfoModel &model) const
{
    model.getVideoCompression().enableHighQualityCompression();
}

void VideoCompressionValidator::disableHighQuality(VideoFileInfoModel &model) const
{
    model.getVideoCompression().disableHighQualityCompression();
}

void VideoCompressionValidator::updateVideoEncodingType(VideoFileInfoModel &model,
                                                        VideoEncodingType type) const
{
    model.getVideoCompression().setSelectedEncodingType(type);
}

void VideoCompressionValidator::updateCRFvalue(VideoFileInfoModel &model, int crf) const
{
    model.getVideoCompression().setSelectedCRFvalue(crf);
}

void VideoCompressionValidator::updateEncodingPreset(VideoFileInfoModel &model,
                                                     PresetType preset) const
{
    model.getVideoCompression().setSelectedPreset(preset);
}
