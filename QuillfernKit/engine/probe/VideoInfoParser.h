#pragma once

#include "arguments/VideoConversionHelper.h"
#include "model/VideoFileInfoModel.h"
#include "probe/ProbeDocument.h"
#include "translators/BitrateTranslator.h"
#include "translators/ColorPrimariesTranslator.h"
#include "translators/ColorRangeTranslator.h"
#include "translators/ColorSpaceTranslator.h"
#include "translators/ColorTRCTranslator.h"
#include "translators/DisplayMatrixTranslator.h"
#include "translators/EncodingLevelTranslator.h"
#include "translators/EncodingProfileTranslator.h"
#include "translators/PixelFormatTranslator.h"
#include "translators/ResolutionTranslator.h"
#include "translators/RotationTranslator.h"
#include "translators/VideoCodecTranslator.h"
#include "translators/VideoFileFormatTranslator.h"

#include <string>

// Builds the picture part of a file's record from ffprobe's JSON report and
// the log of ffmpeg's null-output run, which gives the duration when the
// report has none.
class VideoInfoParser
{
public:
    VideoFileInfoModel getVideoFileInfoModel(const std::string &probeJson,
                                             const std::string &nilInfoLog, std::string outputPath,
                                             std::string tempPath) const;
    // The last "time=" of the log in milliseconds; 0 when the log has none.
    double getVideoDurationFromNillInfoMessage(const std::string &nilInfoLog) const;

    std::string getFilePath(const std::string &probeJson) const;
    double getVideoDuration(const std::string &probeJson, const std::string &nilInfoLog) const;
    double getFilesize(const std::string &probeJson) const;
    double getVideoStartTime(const std::string &probeJson) const;
    VideoFileFormatType getOriginalFileFormat(const std::string &probeJson) const;
    VideoCodecType getOriginalCodec(const std::string &probeJson) const;
    ResolutionModel getOriginalResolution(const std::string &probeJson) const;
    float getOriginalFrameRate(const std::string &probeJson) const;
    int getOriginalBitrate(const std::string &probeJson) const;
    ColorRangeType getOriginalColorRange(const std::string &probeJson) const;
    PixelFormatType getOriginalPixelFormat(const std::string &probeJson) const;
    ColorSpaceType getOriginalColorSpace(const std::string &probeJson) const;
    ColorPrimariesType getOriginalColorPrimaries(const std::string &probeJson) const;
    ColorTRCType getOriginalColorTransfer(const std::string &probeJson) const;
    VideoRotationType getOriginalRotation(const std::string &probeJson) const;
    DisplayMatrixType getOriginalDisplayMatrix(const std::string &probeJson) const;
    EncodingLevelType getOriginalEncodingLevel(const std::string &probeJson) const;
    EncodingProfileType getOriginalProfile(const std::string &probeJson) const;

private:
    double duration(const ProbeDocument &report, const std::string &nilInfoLog) const;
    VideoCodecType codec(const ProbeDocument &report) const;
    ResolutionModel resolution(const ProbeDocument &report) const;
    float frameRate(const ProbeDocument &report) const;
    VideoRotationType rotation(const ProbeDocument &report) const;
    DisplayMatrixType displayMatrix(const ProbeDocument &report) const;
    std::string videoText(const ProbeDocument &report, const std::string &key) const;

    VideoFileFormatTranslator m_formatTranslator;
    VideoCodecTranslator m_codecTranslator;
    ResolutionTranslator m_resolutionTranslator;
    BitrateTranslator m_bitrateTranslator;
    ColorRangeTranslator m_colorRangeTranslator;
    PixelFormatTranslator m_pixelFormatTranslator;
    ColorSpaceTranslator m_colorSpaceTranslator;
    ColorPrimariesTranslator m_colorPrimariesTranslator;
    ColorTRCTranslator m_colorTRCTranslator;
    RotationTranslator m_rotationTranslator;
    DisplayMatrixTranslator m_displayMatrixTranslator;
    EncodingLevelTranslator m_levelTranslator;
    EncodingProfileTranslator m_profileTranslator;
    VideoConversionHelper m_conversionHelper;
};
