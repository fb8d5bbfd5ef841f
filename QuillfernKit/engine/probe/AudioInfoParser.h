#pragma once

#include "arguments/AudioConversionHelper.h"
#include "model/AudioFileInfoModel.h"
#include "model/AudioStreamInfoModel.h"
#include "probe/ProbeDocument.h"
#include "translators/AudioChannelTranslator.h"
#include "translators/AudioCodecTranslator.h"
#include "translators/AudioFileFormatTranslator.h"
#include "translators/BitrateTranslator.h"
#include "translators/SampleRateTranslator.h"

#include <string>
#include <vector>

// Builds the sound part of a file's record from ffprobe's JSON report. Every
// field reads the first audio stream (or the format section) and has a value
// of its own when the report does not carry it.
class AudioInfoParser
{
public:
    AudioFileInfoModel getAudioFileInfoModel(const std::string &probeJson, std::string outputPath,
                                             std::string tempPath) const;
    // The audio streams that carry a language, named Audio1, Audio2, ...
    std::vector<AudioStreamInfoModel> getAudioStreamInfoList(const std::string &probeJson) const;

    std::string getFilePath(const std::string &probeJson) const;
    double getAudioDuration(const std::string &probeJson) const;
    double getFilesize(const std::string &probeJson) const;
    double getAudioStartTime(const std::string &probeJson) const;
    AudioFileFormatType getOriginalFileFormat(const std::string &probeJson) const;
    AudioCodecType getOriginalCodec(const std::string &probeJson) const;
    AudioChannelType getOriginalChannel(const std::string &probeJson) const;
    SampleRateType getOriginalSampleRate(const std::string &probeJson) const;
    int getOriginalBitRate(const std::string &probeJson) const;

private:
    AudioFileInfoModel build(const ProbeDocument &report, std::string outputPath,
                             std::string tempPath) const;
    double duration(const ProbeDocument &report) const;
    double startTime(const ProbeDocument &report) const;
    AudioFileFormatType fileFormat(const ProbeDocument &report) const;
    AudioCodecType codec(const ProbeDocument &report) const;
    AudioChannelType channel(const ProbeDocument &report) const;
    SampleRateType sampleRate(const ProbeDocument &report) const;
    int bitRate(const ProbeDocument &report) const;

    AudioFileFormatTranslator m_formatTranslator;
    AudioCodecTranslator m_codecTranslator;
    AudioChannelTranslator m_channelTranslator;
    SampleRateTranslator m_sampleRateTranslator;
    BitrateTranslator m_bitrateTranslator;
    AudioConversionHelper m_conversionHelper;
};
