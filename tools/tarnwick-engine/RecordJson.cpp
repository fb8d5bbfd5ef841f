#include "RecordJson.h"

namespace {

using Json = RecordJson::Json;

template <typename Code> int code(Code value)
{
    return static_cast<int>(value);
}

template <typename Code> Json pair(Code original, Code selected)
{
    return Json{{"original", code(original)}, {"selected", code(selected)}};
}

Json common(const FilePath &path, const std::string &title, double duration, double size,
            double startTime)
{
    return Json{{"inputPath", path.getInputPath()},
                {"outputPath", path.getOutputPath()},
                {"tempPath", path.getTempPath()},
                {"fileTitle", title},
                {"fileDuration", duration},
                {"fileSize", size},
                {"startTime", startTime}};
}

Json size(const ResolutionModel &model)
{
    return Json{{"width", model.getWidth()}, {"height", model.getHeight()}};
}

} // namespace

Json RecordJson::of(const AudioFileInfoModel &m)
{
    Json json = common(m.getFilePath(), m.getFileTitle(), m.getFileDuration(), m.getFileSize(),
                       m.getStartTime());
    json["format"] =
        pair(m.getFormat().getOriginalFileFormat(), m.getFormat().getSelectedFileFormat());
    json["codec"] = pair(m.getCodec().getOriginalCodec(), m.getCodec().getSelectedCodec());
    json["channel"] =
        pair(m.getChannel().getOriginalChannel(), m.getChannel().getSelectedChannel());
    json["sampleRate"] =
        pair(m.getSampleRate().getOriginalSampleRate(), m.getSampleRate().getSelectedSampleRate());
    const AudioBitrate &bitrate = m.getBitrate();
    json["bitrate"] = Json{{"original", bitrate.getOriginalBitrate()},
                           {"selected", bitrate.getSelectedBitrate()},
                           {"selectedPercentage", bitrate.getSelectedPercentage()},
                           {"selectedBitrateType", code(bitrate.getSelectedBitrateType())}};
    const AudioCompression &compression = m.getAudioCompression();
    json["audioCompression"] = Json{{"compressionStatus", compression.getCompressionStatus()},
                                    {"audioEncodingType", code(compression.getAudioEncodingType())},
                                    {"audioQualityType", code(compression.getAudioQualityType())}};
    json["audioProcessMode"] = code(m.getAudioProcessMode().getSelectedProcessMode());
    json["videoDisabled"] = m.getDisableVideo().isVideoDisabled();
    json["audioVolume"] = m.getAudioVolume().getAudioVolume();
    return json;
}

Json RecordJson::of(const VideoFileInfoModel &m)
{
    Json json = common(m.getFilePath(), m.getFileTitle(), m.getFileDuration(), m.getFileSize(),
                       m.getStartTime());
    json["format"] = pair(m.getFormat().getOriginalFormat(), m.getFormat().getSelectedFormat());
    json["codec"] = pair(m.getCodec().getOriginalCodec(), m.getCodec().getSelectedCodec());
    const Resolution &resolution = m.getResolution();
    json["resolution"] = Json{{"original", size(resolution.getOriginalResolution())},
                              {"selected", size(resolution.getSelectedResolution())},
                              {"originalType", code(resolution.getOriginalResolutionType())},
                              {"selectedType", code(resolution.getSelectedResolutionType())}};
    const FrameRate &rate = m.getFrameRate();
    json["frameRate"] = Json{{"original", rate.getOriginalFrameRate()},
                             {"selected", rate.getSelectedFrameRate()},
                             {"originalType", code(rate.getOriginalFrameRateType())},
                             {"selectedType", code(rate.getSelectedFrameRateType())}};
    const VideoBitrate &bitrate = m.getBitrate();
    json["bitrate"] = Json{{"original", bitrate.getOriginalBitrate()},
                           {"selected", bitrate.getSelectedBitrate()},
                           {"selectedPercentage", bitrate.getSelectedPercentage()},
                           {"selectedBitrateType", code(bitrate.getSelectedBitrateType())}};
    json["colorRange"] =
        pair(m.getColorRange().getOriginalColorRange(), m.getColorRange().getSelectedColorRange());
    json["videoQuality"] = code(m.getVideoQuality().getSelectedVideoQuality());
    json["videoFlip"] = code(m.getVideoFlip().getSelectedVideoFlip());
    json["pixelFormat"] = pair(m.getPixelFormat().getOriginalPixelFormat(),
                               m.getPixelFormat().getSelectedPixelFormat());
    json["encodingLevel"] = pair(m.getEncodingLevel().getOriginalEncodingLevel(),
                                 m.getEncodingLevel().getSelectedEncodingLevel());
    json["encodingProfile"] = pair(m.getEncodingProfile().getOriginalEncodingProfile(),
                                   m.getEncodingProfile().getSelectedEncodingProfile());
    json["colorSpace"] =
        pair(m.getColorSpace().getOriginalColorSpace(), m.getColorSpace().getSelectedColorSpace());
    json["colorPrimaries"] = pair(m.getColorPrimaries().getOriginalColorPrimaries(),
                                  m.getColorPrimaries().getSelectedColorPrimaries());
    json["colorTRC"] =
        pair(m.getColorTRC().getOriginalColorTRC(), m.getColorTRC().getSelectedColorTRC());
    json["videoRotation"] =
        Json{{"probed", code(m.getVideoRotation().probedVideoRotation())},
             {"selected", code(m.getVideoRotation().getSelectedVideoRotation())}};
    const VideoCompression &compression = m.getVideoCompression();
    json["videoCompression"] =
        Json{{"compressionStatus", compression.getCompressionStatus()},
             {"highQualityCompressionStatus", compression.getHighQualityCompressionStatus()},
             {"selectedEncodingType", code(compression.getSelectedEncodingType())},
             {"selectedCRFvalue", compression.getSelectedCRFvalue()},
             {"selectedPreset", code(compression.getPreset())}};
    json["videoProcessMode"] = code(m.getVideoProcessMode().getSelectedProcessMode());
    json["displayMatrix"] = code(m.getDisplaymatrix());
    return json;
}

Json RecordJson::of(const std::vector<AudioStreamInfoModel> &streams)
{
    Json list = Json::array();
    for (const auto &stream : streams) {
        list.push_back(Json{{"name", stream.getName()},
                            {"codec", code(stream.getCodec())},
                            {"language", stream.getAppendText()}});
    }
    return list;
}

Json RecordJson::of(const std::vector<SubtitleInfoModel> &subtitles)
{
    Json list = Json::array();
    for (const auto &subtitle : subtitles) {
        list.push_back(Json{{"name", subtitle.getName()},
                            {"codec", code(subtitle.getCodec())},
                            {"language", subtitle.getAppendText()}});
    }
    return list;
}
