# Setting codes, media-information model, probe parsing, argument lists and facades.
set(ENGINE_CORE_SOURCES
    FFmpegWorkerProtocol.cpp FFmpegWorkerProtocol.h
    arguments/ArgumentList.h
    model/AudioBitrate.h
    model/AudioChannel.h
    translators/AudioChannelTranslator.cpp translators/AudioChannelTranslator.h
    model/AudioCodec.h
    translators/AudioCodecTranslator.cpp translators/AudioCodecTranslator.h
    arguments/AudioCommandBuilder.cpp arguments/AudioCommandBuilder.h
    model/AudioCompression.h
    translators/AudioCompressionTranslator.cpp translators/AudioCompressionTranslator.h
    arguments/AudioConversionHelper.cpp arguments/AudioConversionHelper.h
    model/AudioFileFormat.h
    translators/AudioFileFormatTranslator.cpp translators/AudioFileFormatTranslator.h
    model/AudioFileInfoModel.cpp model/AudioFileInfoModel.h
    probe/AudioInfoParser.cpp probe/AudioInfoParser.h
    model/AudioProcessMode.h
    model/AudioStreamInfoModel.h
    model/AudioVolume.h
    model/BitrateHelper.cpp model/BitrateHelper.h
    translators/BitrateTranslator.cpp translators/BitrateTranslator.h
    codes/CodeTable.h
    model/ColorPrimaries.h
    translators/ColorPrimariesTranslator.cpp translators/ColorPrimariesTranslator.h
    model/ColorRange.h
    translators/ColorRangeTranslator.cpp translators/ColorRangeTranslator.h
    model/ColorSpace.h
    translators/ColorSpaceTranslator.cpp translators/ColorSpaceTranslator.h
    model/ColorTRC.h
    translators/ColorTRCTranslator.cpp translators/ColorTRCTranslator.h
    arguments/CommandBuilder.cpp arguments/CommandBuilder.h
    model/CommonFileInfo.cpp model/CommonFileInfo.h
    model/DisableVideo.h
    translators/DisplayMatrixTranslator.cpp translators/DisplayMatrixTranslator.h
    model/EncodingLevel.h
    translators/EncodingLevelTranslator.cpp translators/EncodingLevelTranslator.h
    model/EncodingProfile.h
    translators/EncodingProfileTranslator.cpp translators/EncodingProfileTranslator.h
    facades/EnginePropertyManager.cpp facades/EnginePropertyManager.h
    probe/FileInfoFetcher.cpp probe/FileInfoFetcher.h
    model/FileInfoModel.cpp model/FileInfoModel.h
    model/FilePath.h
    model/FileSizeHelper.cpp model/FileSizeHelper.h
    translators/FlipTranslator.cpp translators/FlipTranslator.h
    model/FrameRate.h
    translators/FrameRateTranslator.cpp translators/FrameRateTranslator.h
    arguments/Merger.cpp arguments/Merger.h
    facades/NoiseReducerPropertyManager.cpp facades/NoiseReducerPropertyManager.h
    text/NumberText.cpp text/NumberText.h
    arguments/PathArgument.cpp arguments/PathArgument.h
    model/PixelFormat.h
    translators/PixelFormatTranslator.cpp translators/PixelFormatTranslator.h
    probe/ProbeDocument.cpp probe/ProbeDocument.h
    probe/ProbeFields.cpp probe/ProbeFields.h
    facades/QuillfernPropertyManager.cpp facades/QuillfernPropertyManager.h
    model/Resolution.h
    model/ResolutionHelper.cpp model/ResolutionHelper.h
    model/ResolutionModel.h
    translators/ResolutionTranslator.cpp translators/ResolutionTranslator.h
    translators/RotationTranslator.cpp translators/RotationTranslator.h
    model/SampleRate.h
    translators/SampleRateTranslator.cpp translators/SampleRateTranslator.h
    codes/SettingCodes.h
    arguments/Splitter.cpp arguments/Splitter.h
    translators/SubtitleCodecTranslator.cpp translators/SubtitleCodecTranslator.h
    model/SubtitleInfoModel.h
    probe/SubtitleInfoParser.cpp probe/SubtitleInfoParser.h
    arguments/ThumbnailCommandBuilder.cpp arguments/ThumbnailCommandBuilder.h
    text/Transform.cpp text/Transform.h
    text/Utils.cpp text/Utils.h
    model/VideoBitrate.h
    model/VideoCodec.h
    translators/VideoCodecTranslator.cpp translators/VideoCodecTranslator.h
    arguments/VideoCommandBuilder.cpp arguments/VideoCommandBuilder.h
    model/VideoCompression.h
    translators/VideoCompressionTranslator.cpp translators/VideoCompressionTranslator.h
    arguments/VideoConversionHelper.cpp arguments/VideoConversionHelper.h
    model/VideoFileFormat.h
    translators/VideoFileFormatTranslator.cpp translators/VideoFileFormatTranslator.h
    model/VideoFileInfoModel.cpp model/VideoFileInfoModel.h
    model/VideoFlip.h
    probe/VideoInfoParser.cpp probe/VideoInfoParser.h
    model/VideoProcessMode.h
    VideoPropertiesObserver.h
    model/VideoQuality.h
    translators/VideoQualityText.cpp translators/VideoQualityText.h
    model/VideoRotation.h
)
