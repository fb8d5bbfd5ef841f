#include "model/VideoFileInfoModel.h"

#include <utility>

VideoFileInfoModel::VideoFileInfoModel(
    FilePath filePath, std::string fileTitle, VideoFileFormat format, VideoCodec codec,
    Resolution resolution, FrameRate frameRate, VideoBitrate bitrate, ColorRange colorRange,
    VideoQuality videoQuality, VideoFlip videoFlip, PixelFormat pixelFormat,
    EncodingLevel encodingLevel, EncodingProfile encodingProfile, ColorSpace colorSpace,
    ColorPrimaries colorPrimaries, ColorTRC colorTRC, VideoRotation videoRotation,
    VideoCompression videoCompression, VideoProcessMode videoProcessMode,
    DisplayMatrixType displayMatrix, double fileDuration, double fileSize, double startTime)
    : CommonFileInfo(std::move(filePath), std::move(fileTitle), fileDuration, fileSize, startTime),
      m_format(std::move(format)), m_codec(std::move(codec)), m_resolution(std::move(resolution)),
      m_frameRate(std::move(frameRate)), m_bitrate(std::move(bitrate)),
      m_colorRange(std::move(colorRange)), m_videoQuality(std::move(videoQuality)),
      m_videoFlip(std::move(videoFlip)), m_pixelFormat(std::move(pixelFormat)),
      m_encodingLevel(std::move(encodingLevel)), m_encodingProfile(std::move(encodingProfile)),
      m_colorSpace(std::move(colorSpace)), m_colorPrimaries(std::move(colorPrimaries)),
      m_colorTRC(std::move(colorTRC)), m_videoRotation(std::move(videoRotation)),
      m_videoCompression(std::move(videoCompression)),
      m_videoProcessMode(std::move(videoProcessMode)), m_displayMatrix(displayMatrix)
{
}

void VideoFileInfoModel::setFilePath(FilePath filePath)
{
    m_filePath = std::move(filePath);
}

void VideoFileInfoModel::setFileTitle(std::string fileTitle)
{
    m_fileTitle = std::move(fileTitle);
}

void VideoFileInfoModel::setFileDuration(double fileDuration)
{
    m_fileDuration = fileDuration;
}

void VideoFileInfoModel::setFileSize(double fileSize)
{
    m_fileSize = fileSize;
}

void VideoFileInfoModel::setStartTime(double startTime)
{
    m_startTime = startTime;
}
