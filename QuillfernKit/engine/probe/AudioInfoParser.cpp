#include "probe/AudioInfoParser.h"

#include "probe/ProbeFields.h"
#include "text/NumberText.h"

#include <utility>

AudioFileInfoModel AudioInfoParser::getAudioFileInfoModel(const std::string &probeJson,
                                                          std::string outputPath,
                                                          std::string tempPath) const
{
    return build(ProbeDocument(probeJson), std::move(outputPath), std::move(tempPath));
}

std::vector<AudioStreamInfoModel>
AudioInfoParser::getAudioStreamInfoList(const std::string &probeJson) const
{
    const ProbeDocument report(probeJson);
    std::vector<AudioStreamInfoModel> list;
    for (const auto *stream : report.streams("audio")) {
        const auto codecName = ProbeDocument::text(stream, "codec_name");
        const auto tags = stream->find("tags");
        const auto language =
            tags == stream->end() ? std::nullopt : ProbeDocument::text(&*tags, "language");
        if (!codecName || !language) {
            continue;
        }
        list.emplace_back("Audio" + std::to_string(list.size() + 1),
                          m_codecTranslator.stringToEnum(*codecName), false, *language);
    }
    return list;
}

std::string AudioInfoParser::getFilePath(const std::string &probeJson) const
{
    return ProbeFields::filePath(ProbeDocument(probeJson));
}

double AudioInfoParser::getAudioDuration(const std::string &probeJson) const
{
    return duration(ProbeDocument(probeJson));
}

double AudioInfoParser::getFilesize(const std::string &probeJson) const
{
    return ProbeFields::fileSizeKilobytes(ProbeDocument(probeJson));
}

double AudioInfoParser::getAudioStartTime(const std::string &probeJson) const
{
    return startTime(ProbeDocument(probeJson));
}

AudioFileFormatType AudioInfoParser::getOriginalFileFormat(const std::string &probeJson) const
{
    return fileFormat(ProbeDocument(probeJson));
}

AudioCodecType AudioInfoParser::getOriginalCodec(const std::string &probeJson) const
{
    return codec(ProbeDocument(probeJson));
}

AudioChannelType AudioInfoParser::getOriginalChannel(const std::string &probeJson) const
{
    return channel(ProbeDocument(probeJson));
}

SampleRateType AudioInfoParser::getOriginalSampleRate(const std::string &probeJson) const
{
    return sampleRate(ProbeDocument(probeJson));
}

int AudioInfoParser::getOriginalBitRate(const std::string &probeJson) const
{
    return bitRate(ProbeDocument(probeJson));
}

AudioFileInfoModel AudioInfoParser::build(const ProbeDocument &report, std::string outputPath,
                                          std::string tempPath) const
{
    const AudioFileFormatType probedFormat = fileFormat(report);
    const AudioCodecType probedCodec = codec(report);
    const AudioChannelType probedChannel = channel(report);
    const SampleRateType probedRate = sampleRate(report);
    const int probedBitrate = bitRate(report);
    const double start = startTime(report);

    const AudioFileFormat format(probedFormat, probedFormat);
    const AudioCodec codecRecord(probedCodec, probedCodec);
    const AudioChannel channelRecord(probedChannel, probedChannel);
    const SampleRate rateRecord(probedRate, probedRate);
    const AudioBitrate bitrate(probedBitrate, probedBitrate, 100,
                               m_bitrateTranslator.intToAudioEnum(probedBitrate));
    const AudioCompression compression(false, AudioEncodingType::BITRATE,
                                       AudioQualityType::QUALITY_4);
    const bool copyable = m_conversionHelper.checkIfCanCopyAudioStream(
        format, codecRecord, channelRecord, rateRecord, bitrate, start, compression, 1.0f);

    return AudioFileInfoModel(
        FilePath(ProbeFields::filePath(report), std::move(outputPath), std::move(tempPath)),
        "input1.mp4", format, codecRecord, channelRecord, rateRecord, bitrate, compression,
        AudioProcessMode(copyable ? ProcessModeType::FAST : ProcessModeType::CONVERT),
        DisableVideo(false), AudioVolume(1.0f), duration(report),
        ProbeFields::fileSizeKilobytes(report), start);
}

double AudioInfoParser::duration(const ProbeDocument &report) const
{
    return ProbeFields::milliseconds(report.firstStream("audio"), "duration");
}

double AudioInfoParser::startTime(const ProbeDocument &report) const
{
    return ProbeFields::milliseconds(report.firstStream("audio"), "start_time");
}

AudioFileFormatType AudioInfoParser::fileFormat(const ProbeDocument &report) const
{
    return m_formatTranslator.stringToEnum(ProbeFields::extension(report));
}

AudioCodecType AudioInfoParser::codec(const ProbeDocument &report) const
{
    const auto name = ProbeDocument::text(report.firstStream("audio"), "codec_name");
    return name ? m_codecTranslator.stringToEnum(*name) : AudioCodecType::COPY;
}

AudioChannelType AudioInfoParser::channel(const ProbeDocument &report) const
{
    // The first audio stream that states its channel count.
    for (const auto *stream : report.streams("audio")) {
        if (const auto count = ProbeDocument::printed(stream, "channels")) {
            return m_channelTranslator.stringToEnum(*count);
        }
    }
    return AudioChannelType::MONO;
}

SampleRateType AudioInfoParser::sampleRate(const ProbeDocument &report) const
{
    const auto text = ProbeDocument::text(report.firstStream("audio"), "sample_rate");
    const auto hertz = text ? NumberText::readInt(*text) : std::nullopt;
    return m_sampleRateTranslator.intToEnum(hertz.value_or(0));
}

int AudioInfoParser::bitRate(const ProbeDocument &report) const
{
    return ProbeFields::kilobits(report.firstStream("audio"), "bit_rate", 0);
}
