#pragma once

#include "arguments/ArgumentList.h"
#include "model/VideoFileInfoModel.h"
#include "translators/ColorPrimariesTranslator.h"
#include "translators/ColorRangeTranslator.h"
#include "translators/ColorSpaceTranslator.h"
#include "translators/ColorTRCTranslator.h"
#include "translators/EncodingLevelTranslator.h"
#include "translators/EncodingProfileTranslator.h"
#include "translators/FlipTranslator.h"
#include "translators/PixelFormatTranslator.h"
#include "translators/RotationTranslator.h"
#include "translators/VideoCodecTranslator.h"
#include "translators/VideoCompressionTranslator.h"

#include <string>

// The picture options of a whole-file conversion, appended in a fixed order:
// codec, 3gp container, profile, level, filters, frame rate, bitrate, pixel
// format, colour settings, compression, HEVC tag.
class VideoCommandBuilder
{
public:
    void build(ArgumentList &list, VideoFileInfoModel model) const;

    void buildCodecCommand(ArgumentList &list, VideoCodec codec,
                           VideoCompression compression) const;
    void buildFormatCommand(ArgumentList &list, VideoFileFormat format) const;
    void buildProfileCommand(ArgumentList &list, EncodingProfile profile) const;
    void buildLevelCommand(ArgumentList &list, EncodingLevel level) const;
    void buildVideoFilterCommand(ArgumentList &list, VideoFileInfoModel model) const;
    void buildResolutionCommand(std::string &filter, Resolution resolution) const;
    void buildVideoRotationCommand(std::string &filter, VideoRotation rotation) const;
    void buildVideoFlipCommand(std::string &filter, VideoFlip flip) const;
    void buildFrameRateCommand(ArgumentList &list, FrameRate frameRate) const;
    void buildBitrateCommand(ArgumentList &list, VideoBitrate bitrate,
                             VideoCompression compression) const;
    void buildPixelFormatCommand(ArgumentList &list, PixelFormat pixelFormat) const;
    void buildColorRangeCommand(ArgumentList &list, ColorRange colorRange) const;
    void buildColorSpaceCommand(ArgumentList &list, ColorSpace colorSpace) const;
    void buildColorPrimariesCommand(ArgumentList &list, ColorPrimaries colorPrimaries) const;
    void buildColorTRCCommand(ArgumentList &list, ColorTRC colorTRC) const;
    void buildCompressionCommand(ArgumentList &list, VideoCompression compression) const;
    void addTag(ArgumentList &list, VideoCodec codec, VideoCompression compression) const;
    // The quality step has no option of its own: nothing is written.
    void buildVideoQualityCommand(ArgumentList &list, VideoQuality quality) const;

private:
    static void appendOption(ArgumentList &list, const std::string &option,
                             const std::string &value);

    VideoCodecTranslator m_codecTranslator;
    EncodingProfileTranslator m_profileTranslator;
    EncodingLevelTranslator m_levelTranslator;
    RotationTranslator m_rotationTranslator;
    FlipTranslator m_flipTranslator;
    PixelFormatTranslator m_pixelFormatTranslator;
    ColorRangeTranslator m_colorRangeTranslator;
    ColorSpaceTranslator m_colorSpaceTranslator;
    ColorPrimariesTranslator m_colorPrimariesTranslator;
    ColorTRCTranslator m_colorTRCTranslator;
    VideoCompressionTranslator m_presetTranslator;
};
