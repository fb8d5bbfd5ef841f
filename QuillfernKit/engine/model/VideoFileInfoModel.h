#pragma once

#include "codes/SettingCodes.h"
#include "model/ColorPrimaries.h"
#include "model/ColorRange.h"
#include "model/ColorSpace.h"
#include "model/ColorTRC.h"
#include "model/CommonFileInfo.h"
#include "model/EncodingLevel.h"
#include "model/EncodingProfile.h"
#include "model/FrameRate.h"
#include "model/PixelFormat.h"
#include "model/Resolution.h"
#include "model/VideoBitrate.h"
#include "model/VideoCodec.h"
#include "model/VideoCompression.h"
#include "model/VideoFileFormat.h"
#include "model/VideoFlip.h"
#include "model/VideoProcessMode.h"
#include "model/VideoQuality.h"
#include "model/VideoRotation.h"

#include <string>

// The picture settings of one file, each with its original and selected value.
class VideoFileInfoModel : public CommonFileInfo
{
public:
    VideoFileInfoModel(FilePath filePath, std::string fileTitle, VideoFileFormat format,
                       VideoCodec codec, Resolution resolution, FrameRate frameRate,
                       VideoBitrate bitrate, ColorRange colorRange, VideoQuality videoQuality,
                       VideoFlip videoFlip, PixelFormat pixelFormat, EncodingLevel encodingLevel,
                       EncodingProfile encodingProfile, ColorSpace colorSpace,
                       ColorPrimaries colorPrimaries, ColorTRC colorTRC,
                       VideoRotation videoRotation, VideoCompression videoCompression,
                       VideoProcessMode videoProcessMode, DisplayMatrixType displayMatrix,
                       double fileDuration, double fileSize, double startTime);

    void setFilePath(FilePath filePath) override;
    FilePath &getFilePath() override { return m_filePath; }
    const FilePath &getFilePath() const { return m_filePath; }
    void setFileTitle(std::string fileTitle) override;
    std::string &getFileTitle() override { return m_fileTitle; }
    const std::string &getFileTitle() const { return m_fileTitle; }
    void setFileDuration(double fileDuration) override;
    double &getFileDuration() override { return m_fileDuration; }
    double getFileDuration() const { return m_fileDuration; }
    void setFileSize(double fileSize) override;
    double &getFileSize() override { return m_fileSize; }
    double getFileSize() const { return m_fileSize; }
    void setStartTime(double startTime) override;
    double &getStartTime() override { return m_startTime; }
    double getStartTime() const { return m_startTime; }

    void setFormat(VideoFileFormat value) { m_format = value; }
    VideoFileFormat &getFormat() { return m_format; }
    const VideoFileFormat &getFormat() const { return m_format; }
    void setCodec(VideoCodec value) { m_codec = value; }
    VideoCodec &getCodec() { return m_codec; }
    const VideoCodec &getCodec() const { return m_codec; }
    void setResolution(Resolution value) { m_resolution = value; }
    Resolution &getResolution() { return m_resolution; }
    const Resolution &getResolution() const { return m_resolution; }
    void setFrameRate(FrameRate value) { m_frameRate = value; }
    FrameRate &getFrameRate() { return m_frameRate; }
    const FrameRate &getFrameRate() const { return m_frameRate; }
    void setBitrate(VideoBitrate value) { m_bitrate = value; }
    VideoBitrate &getBitrate() { return m_bitrate; }
    const VideoBitrate &getBitrate() const { return m_bitrate; }
    void setColorRange(ColorRange value) { m_colorRange = value; }
    ColorRange &getColorRange() { return m_colorRange; }
    const ColorRange &getColorRange() const { return m_colorRange; }
    void setVideoQuality(VideoQuality value) { m_videoQuality = value; }
    VideoQuality &getVideoQuality() { return m_videoQuality; }
    const VideoQuality &getVideoQuality() const { return m_videoQuality; }
    void setVideoFlip(VideoFlip value) { m_videoFlip = value; }
    VideoFlip &getVideoFlip() { return m_videoFlip; }
    const VideoFlip &getVideoFlip() const { return m_videoFlip; }
    void setPixelFormat(PixelFormat value) { m_pixelFormat = value; }
    PixelFormat &getPixelFormat() { return m_pixelFormat; }
    const PixelFormat &getPixelFormat() const { return m_pixelFormat; }
    void setEncodingLevel(EncodingLevel value) { m_encodingLevel = value; }
    EncodingLevel &getEncodingLevel() { return m_encodingLevel; }
    const EncodingLevel &getEncodingLevel() const { return m_encodingLevel; }
    void setEncodingProfile(EncodingProfile value) { m_encodingProfile = value; }
    EncodingProfile &getEncodingProfile() { return m_encodingProfile; }
    const EncodingProfile &getEncodingProfile() const { return m_encodingProfile; }
    void setColorSpace(ColorSpace value) { m_colorSpace = value; }
    ColorSpace &getColorSpace() { return m_colorSpace; }
    const ColorSpace &getColorSpace() const { return m_colorSpace; }
    void setColorPrimaries(ColorPrimaries value) { m_colorPrimaries = value; }
    ColorPrimaries &getColorPrimaries() { return m_colorPrimaries; }
    const ColorPrimaries &getColorPrimaries() const { return m_colorPrimaries; }
    void setColorTRC(ColorTRC value) { m_colorTRC = value; }
    ColorTRC &getColorTRC() { return m_colorTRC; }
    const ColorTRC &getColorTRC() const { return m_colorTRC; }
    VideoRotation &getVideoRotation() { return m_videoRotation; }
    const VideoRotation &getVideoRotation() const { return m_videoRotation; }
    void setVideoCompression(VideoCompression value) { m_videoCompression = value; }
    VideoCompression &getVideoCompression() { return m_videoCompression; }
    const VideoCompression &getVideoCompression() const { return m_videoCompression; }
    void setVideoProcessMode(VideoProcessMode value) { m_videoProcessMode = value; }
    VideoProcessMode &getVideoProcessMode() { return m_videoProcessMode; }
    const VideoProcessMode &getVideoProcessMode() const { return m_videoProcessMode; }
    void setDisplaymatrix(DisplayMatrixType value) { m_displayMatrix = value; }
    DisplayMatrixType &getDisplaymatrix() { return m_displayMatrix; }
    const DisplayMatrixType &getDisplaymatrix() const { return m_displayMatrix; }

private:
    VideoFileFormat m_format;
    VideoCodec m_codec;
    Resolution m_resolution;
    FrameRate m_frameRate;
    VideoBitrate m_bitrate;
    ColorRange m_colorRange;
    VideoQuality m_videoQuality;
    VideoFlip m_videoFlip;
    PixelFormat m_pixelFormat;
    EncodingLevel m_encodingLevel;
    EncodingProfile m_encodingProfile;
    ColorSpace m_colorSpace;
    ColorPrimaries m_colorPrimaries;
    ColorTRC m_colorTRC;
    VideoRotation m_videoRotation;
    VideoCompression m_videoCompression;
    VideoProcessMode m_videoProcessMode;
    DisplayMatrixType m_displayMatrix;
};
