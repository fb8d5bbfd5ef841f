#include "arguments/VideoCommandBuilder.h"

#include "text/Utils.h"

void VideoCommandBuilder::build(ArgumentList &list, VideoFileInfoModel model) const
{
    buildCodecCommand(list, model.getCodec(), model.getVideoCompression());
    buildFormatCommand(list, model.getFormat());
    buildProfileCommand(list, model.getEncodingProfile());
    buildLevelCommand(list, model.getEncodingLevel());
    buildVideoFilterCommand(list, model);
    buildFrameRateCommand(list, model.getFrameRate());
    buildBitrateCommand(list, model.getBitrate(), model.getVideoCompression());
    buildPixelFormatCommand(list, model.getPixelFormat());
    buildColorRangeCommand(list, model.getColorRange());
    buildColorSpaceCommand(list, model.getColorSpace());
    buildColorPrimariesCommand(list, model.getColorPrimaries());
    buildColorTRCCommand(list, model.getColorTRC());
    buildCompressionCommand(list, model.getVideoCompression());
    addTag(list, model.getCodec(), model.getVideoCompression());
}

void VideoCommandBuilder::buildCodecCommand(ArgumentList &list, VideoCodec codec,
                                            VideoCompression compression) const
{
    std::string encoder;
    if (compression.getHighQualityCompressionStatus()) {
        encoder = m_codecTranslator.enumToString(compression.getSelectedEncodingType());
    } else if (codec.getSelectedCodec() == VideoCodecType::COPY) {
        encoder = m_codecTranslator.enumToString(codec.getOriginalCodec());
    } else {
        encoder = m_codecTranslator.enumToString(codec.getSelectedCodec());
    }
    list.insert(list.end(), {"-vcodec", encoder});
}

void VideoCommandBuilder::buildFormatCommand(ArgumentList &list, VideoFileFormat format) const
{
    const VideoFileFormatType selected = format.getSelectedFormat();
    if (selected == VideoFileFormatType::THREE_GP || selected == VideoFileFormatType::THREE_GPP) {
        list.insert(list.end(), {"-f", "3gp"});
    }
}

void VideoCommandBuilder::buildProfileCommand(ArgumentList &list, EncodingProfile profile) const
{
    if (profile.getSelectedEncodingProfile() != EncodingProfileType::AUTO) {
        appendOption(list, "-profile:v",
                     m_profileTranslator.enumToString(profile.getSelectedEncodingProfile()));
    }
}

void VideoCommandBuilder::buildLevelCommand(ArgumentList &list, EncodingLevel level) const
{
    if (level.getSelectedEncodingLevel() != EncodingLevelType::AUTO) {
        appendOption(list, "-level",
                     m_levelTranslator.enumToString(level.getSelectedEncodingLevel()));
    }
}

void VideoCommandBuilder::buildVideoFilterCommand(ArgumentList &list,
                                                  VideoFileInfoModel model) const
{
    std::string scale;
    std::string rotation;
    std::string flip;
    buildResolutionCommand(scale, model.getResolution());
    buildVideoRotationCommand(rotation, model.getVideoRotation());
    buildVideoFlipCommand(flip, model.getVideoFlip());

    std::string chain;
    for (const std::string *filter : {&scale, &rotation, &flip}) {
        if (filter->empty()) {
            continue;
        }
        chain += (chain.empty() ? "" : ",") + *filter;
    }
    if (!chain.empty()) {
        list.insert(list.end(), {"-vf", chain});
    }
}

void VideoCommandBuilder::buildResolutionCommand(std::string &filter, Resolution resolution) const
{
    const ResolutionType selected = resolution.getSelectedResolutionType();
    if (selected == ResolutionType::ORIGINAL ||
        selected == resolution.getOriginalResolutionType()) {
        return;
    }
    const ResolutionModel &size = resolution.getSelectedResolution();
    filter += "scale=" + std::to_string(size.getWidth()) + ":" + std::to_string(size.getHeight());
}

void VideoCommandBuilder::buildVideoRotationCommand(std::string &filter,
                                                    VideoRotation rotation) const
{
    if (rotation.getSelectedVideoRotation() != VideoRotationType::NONE) {
        filter += m_rotationTranslator.enumToString(rotation.getSelectedVideoRotation());
    }
}

void VideoCommandBuilder::buildVideoFlipCommand(std::string &filter, VideoFlip flip) const
{
    if (flip.getSelectedVideoFlip() != VideoFlipType::NO_FLIP) {
        filter += m_flipTranslator.enumToString(flip.getSelectedVideoFlip());
    }
}

void VideoCommandBuilder::buildFrameRateCommand(ArgumentList &list, FrameRate frameRate) const
{
    if (frameRate.getSelectedFrameRateType() == FrameRateType::ORIGINAL ||
        Utils::compare(frameRate.getSelectedFrameRate(), frameRate.getOriginalFrameRate())) {
        return;
    }
    list.insert(list.end(),
                {"-r", Utils::toStringWithTwoDecimalPoints(frameRate.getSelectedFrameRate())});
}

void VideoCommandBuilder::buildBitrateCommand(ArgumentList &list, VideoBitrate bitrate,
                                              VideoCompression compression) const
{
    if (!compression.getHighQualityCompressionStatus()) {
        list.insert(list.end(), {"-b:v", std::to_string(bitrate.getSelectedBitrate()) + "k"});
    }
}

void VideoCommandBuilder::buildPixelFormatCommand(ArgumentList &list, PixelFormat pixelFormat) const
{
    if (pixelFormat.getSelectedPixelFormat() != PixelFormatType::AUTO) {
        appendOption(list, "-pix_fmt",
                     m_pixelFormatTranslator.enumToString(pixelFormat.getSelectedPixelFormat()));
    }
}

void VideoCommandBuilder::buildColorRangeCommand(ArgumentList &list, ColorRange colorRange) const
{
    if (colorRange.getSelectedColorRange() != ColorRangeType::UNSPECIFIED) {
        appendOption(list, "-color_range",
                     m_colorRangeTranslator.enumToString(colorRange.getSelectedColorRange()));
    }
}

void VideoCommandBuilder::buildColorSpaceCommand(ArgumentList &list, ColorSpace colorSpace) const
{
    if (colorSpace.getSelectedColorSpace() != ColorSpaceType::AUTO) {
        appendOption(list, "-colorspace",
                     m_colorSpaceTranslator.enumToString(colorSpace.getSelectedColorSpace()));
    }
}

void VideoCommandBuilder::buildColorPrimariesCommand(ArgumentList &list,
                                                     ColorPrimaries colorPrimaries) const
{
    if (colorPrimaries.getSelectedColorPrimaries() != ColorPrimariesType::AUTO) {
        appendOption(
            list, "-color_primaries",
            m_colorPrimariesTranslator.enumToString(colorPrimaries.getSelectedColorPrimaries()));
    }
}

void VideoCommandBuilder::buildColorTRCCommand(ArgumentList &list, ColorTRC colorTRC) const
{
    if (colorTRC.getSelectedColorTRC() != ColorTRCType::AUTO) {
        appendOption(list, "-color_trc",
                     m_colorTRCTranslator.enumToString(colorTRC.getSelectedColorTRC()));
    }
}

void VideoCommandBuilder::buildCompressionCommand(ArgumentList &list,
                                                  VideoCompression compression) const
{
    if (!compression.getHighQualityCompressionStatus()) {
        return;
    }
    list.insert(list.end(), {"-crf", std::to_string(compression.getSelectedCRFvalue()), "-preset",
                             m_presetTranslator.enumToString(compression.getPreset())});
}

void VideoCommandBuilder::addTag(ArgumentList &list, VideoCodec codec,
                                 VideoCompression compression) const
{
    const bool compressedToHevc = compression.getCompressionStatus() &&
                                  compression.getSelectedEncodingType() == VideoEncodingType::X265;
    if (compressedToHevc || codec.getSelectedCodec() == VideoCodecType::H265) {
        list.insert(list.end(), {"-tag:v", "hvc1"});
    }
}

void VideoCommandBuilder::buildVideoQualityCommand(ArgumentList &, VideoQuality) const {}

void VideoCommandBuilder::appendOption(ArgumentList &list, const std::string &option,
                                       const std::string &value)
{
    // Codes without an ffmpeg value (levels 3b or 5.3, say) write no option at all.
    if (!value.empty()) {
        list.insert(list.end(), {option, value});
    }
}
