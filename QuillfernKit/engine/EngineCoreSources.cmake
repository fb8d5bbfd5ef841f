# Setting codes, media-information model, probe parsing, argument lists and facades.
set(ENGINE_CORE_SOURCES
    FFmpegWorkerProtocol.cpp FFmpegWorkerProtocol.h
    ArgumentList.h
    AudioBitrate.h
    AudioChannel.h
    AudioChannelTranslator.cpp AudioChannelTranslator.h
    AudioCodec.h
    AudioCodecTranslator.cpp AudioCodecTranslator.h
    AudioCommandBuilder.cpp AudioCommandBuilder.h
    AudioCompression.h
    AudioCompressionTranslator.cpp AudioCompressionTranslator.h
    AudioConversionHelper.cpp AudioConversionHelper.h
    AudioFileFormat.h
    AudioFileFormatTranslator.cpp AudioFileFormatTranslator.h
    AudioFileInfoModel.cpp AudioFileInfoModel.h
    AudioInfoParser.cpp AudioInfoParser.h
    AudioProcessMode.h
    AudioStreamInfoModel.h
    AudioVolume.h
    BitrateHelper.cpp BitrateHelper.h
    BitrateTranslator.cpp BitrateTranslator.h
    CodeTable.h
    ColorPrimaries.h
    ColorPrimariesTranslator.cpp ColorPrimariesTranslator.h
    ColorRange.h
    ColorRangeTranslator.cpp ColorRangeTranslator.h
    ColorSpace.h
    ColorSpaceTranslator.cpp ColorSpaceTranslator.h
    ColorTRC.h
    ColorTRCTranslator.cpp ColorTRCTranslator.h
    CommandBuilder.cpp CommandBuilder.h
    CommonFileInfo.cpp CommonFileInfo.h
    DisableVideo.h
    DisplayMatrixTranslator.cpp DisplayMatrixTranslator.h
    EncodingLevel.h
    EncodingLevelTranslator.cpp EncodingLevelTranslator.h
    EncodingProfile.h
    EncodingProfileTranslator.cpp EncodingProfileTranslator.h
    EnginePropertyManager.cpp EnginePropertyManager.h
    FileInfoFetcher.cpp FileInfoFetcher.h
    FileInfoModel.cpp FileInfoModel.h
    FilePath.h
    FileSizeHelper.cpp FileSizeHelper.h
    FlipTranslator.cpp FlipTranslator.h
    FrameRate.h
    FrameRateTranslator.cpp FrameRateTranslator.h
    Merger.cpp Merger.h
    NoiseReducerPropertyManager.cpp NoiseReducerPropertyManager.h
    NumberText.cpp NumberText.h
    PathArgument.cpp PathArgument.h
    PixelFormat.h
    PixelFormatTranslator.cpp PixelFormatTranslator.h
    ProbeDocument.cpp ProbeDocument.h
    ProbeFields.cpp ProbeFields.h
    QuillfernPropertyManager.cpp QuillfernPropertyManager.h
    Resolution.h
    ResolutionHelper.cpp ResolutionHelper.h
    ResolutionModel.h
    ResolutionTranslator.cpp ResolutionTranslator.h
    RotationTranslator.cpp RotationTranslator.h
    SampleRate.h
    SampleRateTranslator.cpp SampleRateTranslator.h
    SettingCodes.h
    Splitter.cpp Splitter.h
    SubtitleCodecTranslator.cpp SubtitleCodecTranslator.h
    SubtitleInfoModel.h
    SubtitleInfoParser.cpp SubtitleInfoParser.h
    ThumbnailCommandBuilder.cpp ThumbnailCommandBuilder.h
    Transform.cpp Transform.h
    Utils.cpp Utils.h
    VideoBitrate.h
    VideoCodec.h
    VideoCodecTranslator.cpp VideoCodecTranslator.h
    VideoCommandBuilder.cpp VideoCommandBuilder.h
    VideoCompression.h
    VideoCompressionTranslator.cpp VideoCompressionTranslator.h
    VideoConversionHelper.cpp VideoConversionHelper.h
    VideoFileFormat.h
    VideoFileFormatTranslator.cpp VideoFileFormatTranslator.h
    VideoFileInfoModel.cpp VideoFileInfoModel.h
    VideoFlip.h
    VideoInfoParser.cpp VideoInfoParser.h
    VideoProcessMode.h
    VideoPropertiesObserver.h
    VideoQuality.h
    VideoQualityText.cpp VideoQualityText.h
    VideoRotation.h
)
