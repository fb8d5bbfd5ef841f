#pragma once

#include "EngineSamples.h"

#include "codes/SettingCodes.h"
#include "model/AudioFileInfoModel.h"
#include "model/AudioStreamInfoModel.h"
#include "model/FileInfoModel.h"
#include "model/SubtitleInfoModel.h"

#include <string>
#include <vector>

// Records for the rules tests, built from the probe-like samples with the
// settings a case needs.
namespace EngineRulesRecords {

struct AudioSettings
{
    AudioCodecType codec = AudioCodecType::AAC;
    AudioChannelType channel = AudioChannelType::STEREO;
    SampleRateType rate = SampleRateType::HZ_44100;
    int selectedKbps = 128;
    int originalKbps = 128;
    AudioBitrateType step = AudioBitrateType::KBPS_128;
};

// Selected and original values alike, except the two bitrates.
inline AudioFileInfoModel audio(const AudioSettings &settings)
{
    AudioFileInfoModel model = EngineSamples::audioModel();
    model.getCodec().setOriginalCodec(settings.codec);
    model.getCodec().setSelectedCodec(settings.codec);
    model.getChannel().setOriginalChannel(settings.channel);
    model.getChannel().setSelectedChannel(settings.channel);
    model.getSampleRate().setOriginalSampleRate(settings.rate);
    model.getSampleRate().setSelectedSampleRate(settings.rate);
    model.getBitrate().setSelectedBitrate(settings.selectedKbps);
    model.getBitrate().setOriginalBitrate(settings.originalKbps);
    model.getBitrate().setSelectedBitrateType(settings.step);
    return model;
}

inline AudioFileInfoModel audioWithCodec(AudioCodecType selected, AudioCodecType original)
{
    AudioFileInfoModel model = audio({});
    model.getCodec().setSelectedCodec(selected);
    model.getCodec().setOriginalCodec(original);
    return model;
}

struct VideoSettings
{
    VideoCodecType codec = VideoCodecType::H264;
    EncodingProfileType profile = EncodingProfileType::AUTO;
    EncodingLevelType level = EncodingLevelType::AUTO;
    int selectedKbps = 2500;
    int originalKbps = 2500;
    ResolutionType resolution = ResolutionType::P1080;
};

// Selected and original values alike, except the two bitrates.
inline VideoFileInfoModel video(const VideoSettings &settings)
{
    VideoFileInfoModel model = EngineSamples::videoModel();
    model.getCodec().setOriginalCodec(settings.codec);
    model.getCodec().setSelectedCodec(settings.codec);
    model.getEncodingProfile().setOriginalEncodingProfile(settings.profile);
    model.getEncodingProfile().setSelectedEncodingProfile(settings.profile);
    model.getEncodingLevel().setOriginalEncodingLevel(settings.level);
    model.getEncodingLevel().setSelectedEncodingLevel(settings.level);
    model.getBitrate().setSelectedBitrate(settings.selectedKbps);
    model.getBitrate().setOriginalBitrate(settings.originalKbps);
    model.getResolution().setSelectedResolutionType(settings.resolution);
    model.getResolution().setOriginalResolutionType(settings.resolution);
    return model;
}

// The entries NONE, DEFAULT, ALL and then the real streams, all off.
template <typename Entry, typename Codec>
std::vector<Entry> streamList(const std::vector<std::string> &realStreams, Codec codec)
{
    std::vector<Entry> list;
    for (const std::string &name :
         {std::string("NONE"), std::string("DEFAULT"), std::string("ALL")}) {
        list.emplace_back(name, codec, false, "");
    }
    for (const std::string &name : realStreams) {
        list.emplace_back(name, codec, false, "");
    }
    return list;
}

// The names of the selected entries, in list order.
template <typename Entry> std::vector<std::string> selectedNames(const std::vector<Entry> &list)
{
    std::vector<std::string> names;
    for (const Entry &entry : list) {
        if (entry.getIsSelected()) {
            names.push_back(entry.getName());
        }
    }
    return names;
}

// Codes as plain numbers, so a failing comparison prints them readably.
template <typename Code> std::vector<int> codes(const std::vector<Code> &list)
{
    std::vector<int> numbers;
    for (const Code code : list) {
        numbers.push_back(static_cast<int>(code));
    }
    return numbers;
}

template <typename Code> int code(Code value)
{
    return static_cast<int>(value);
}

} // namespace EngineRulesRecords
