#pragma once

#include "facades/AudioFileManager.h"
#include "model/VideoFileInfoModel.h"
#include "validators/AudioBitrateValidator.h"
#include "validators/AudioChannelValidator.h"
#include "validators/AudioCodecValidator.h"
#include "validators/AudioCompressionValidator.h"
#include "validators/AudioFileFormatValidator.h"
#include "validators/AudioProcessModeValidator.h"
#include "validators/AudioSampleRateValidator.h"

#include <string>
#include <utility>
#include <vector>

// Changes the audio settings of probed files. Each change is written through
// its validator and then re-derives what depends on it, in a fixed order:
// container, codec, channel count and sample rate, each of those then bitrate
// and compression status, and last the processing mode.
//
// Operations come as all files (no record argument), by index (a position in
// the list; positions outside it are ignored) and by record (a record the
// caller holds). By-index cascades leave the processing mode alone unless an
// operation says otherwise; by-record cascades re-derive it after every
// bitrate write; all-files operations end with the list-wide mode.
class AudioConverterManager
{
public:
    AudioFileManager &getAudioFileManager() { return m_fileList; }
    const AudioFileManager &getAudioFileManager() const { return m_fileList; }
    const AudioProcessModeValidator &getProcessModeValidator() const
    {
        return m_processModeValidator;
    }

    // Container, then the codec it implies with the whole codec cascade.
    void updateFormat(AudioFileFormatType format);
    void updateFormat(int position, AudioFileFormatType format);
    void updateFormat(AudioFileInfoModel &model, AudioFileFormatType format);

    // Codec, then the recommended channel count and sample rate.
    void updateAudioCodec(AudioCodecType codec);
    void updateAudioCodec(int position, AudioCodecType codec);
    void updateAudioCodec(AudioFileInfoModel &model, AudioCodecType codec);

    // Channel count, then the recommended bitrate and the compression status.
    void updateAudioChannel(AudioChannelType channel);
    void updateAudioChannel(int position, AudioChannelType channel);
    void updateAudioChannel(AudioFileInfoModel &model, AudioChannelType channel);

    // Sample rate, then the recommended bitrate and the compression status.
    void updateSampleRate(SampleRateType rate);
    void updateSampleRate(int position, SampleRateType rate);
    void updateSampleRate(AudioFileInfoModel &model, SampleRateType rate);

    void updateAudioBitrate(AudioBitrateType step);
    void updateAudioBitrate(int position, AudioBitrateType step);
    void updateAudioBitrate(AudioFileInfoModel &model, AudioBitrateType step);

    // Writes the kbit/s given (within the range), despite the name.
    void updateAudioBitrateFromPrecentage(int kbps);
    void updateAudioBitrateFromPrecentage(int position, int kbps);

    // Changes the original codec; the selected one stays.
    void updateOriginalAudiCodec(AudioCodecType codec);
    void updateOriginalAudiCodec(int position, AudioCodecType codec);
    void updateOriginalAudiCodec(AudioFileInfoModel &model, AudioCodecType codec);

    // All files: CONVERT forces re-encoding everywhere; FAST lets each file copy
    // where it can. By index and by record: writes the mode as given.
    void updateAudioProcessMode(ProcessModeType mode);
    void updateAudioProcessMode(int position, ProcessModeType mode);
    void updateAudioProcessMode(AudioFileInfoModel &model, ProcessModeType mode);
    // The list-wide mode: the list's recommendation, then each file's own.
    void updateAudioProcessMode();

    void enableCompression();
    void enableCompression(int position);
    void disableCompression();
    void disableCompression(int position);

    void updateEncodingType(AudioEncodingType type);
    void updateEncodingType(int position, AudioEncodingType type);
    void updateQuality(AudioQualityType quality);
    void updateQuality(int position, AudioQualityType quality);

    void setVideoDisabled(bool disabled);
    void setVideoDisabled(int position, bool disabled);
    void setVideoDisabled(AudioFileInfoModel &model, bool disabled);

    void updateAudioVolume(float volume);
    void updateAudioVolume(int position, float volume);
    void updateAudioVolume(AudioFileInfoModel &model, float volume);

    void updateAudioInputFilePath(int position, const std::string &path);
    void updateAudioTempFilePath(int position, const std::string &path);
    void updateAudioOutputFilePath(int position, const std::string &path);
    // Copies of the paths; empty for a position outside the list.
    std::string getAudioInputFilePath(int position);
    std::string getAudioTempFilePath(int position);
    std::string getAudioOutputFilePath(int position);
    // Output names are chosen by the jobs; renaming here changes nothing.
    void renameOutputFileName(const std::string &name, int position);

    std::vector<AudioFileFormatType> getAudioFileFormatList() const;
    std::vector<AudioCodecType> getSupportedAudioCodecList(const VideoFileInfoModel &video) const;
    AudioCodecType getRecommendedAudioCodec(const AudioFileInfoModel &model,
                                            VideoFileFormatType container) const;
    std::vector<AudioChannelType>
    getSupportedAudioChannelList(const AudioFileInfoModel &model) const;
    AudioChannelType getRecommendedAudioChannel(const AudioFileInfoModel &model) const;
    std::vector<SampleRateType> getSupportedSampleRateList(const AudioFileInfoModel &model) const;
    SampleRateType getRecommendedSampleRate(const AudioFileInfoModel &model) const;
    std::vector<AudioBitrateType>
    getSupportedAudioBitrateList(const AudioFileInfoModel &model) const;
    std::pair<int, int> getSupportedAudioBitrateRange(const AudioFileInfoModel &model) const;
    AudioBitrateType getRecommendedAudioBirate(const AudioFileInfoModel &model) const;
    std::vector<AudioEncodingType>
    getSupportedAudioEncodingList(const AudioFileInfoModel &model) const;
    std::vector<ProcessModeType> getSupportedAudioProcessModeList() const;
    std::vector<ProcessModeType> getSupportedAudioProcessModeList(int position);
    std::vector<ProcessModeType>
    getSupportedAudioProcessModeList(const AudioFileInfoModel &model) const;
    ProcessModeType getRecommendedAudioProcessMode(int position);
    ProcessModeType getRecommendedAudioProcessMode(const AudioFileInfoModel &model) const;

private:
    // By index, the cascade leaves the processing mode alone; by record it
    // re-derives it after every bitrate write.
    enum class Flavour { ByIndex, ByRecord };

    void formatStep(AudioFileInfoModel &model, AudioFileFormatType format, Flavour flavour);
    void codecStep(AudioFileInfoModel &model, AudioCodecType codec, Flavour flavour);
    void channelStep(AudioFileInfoModel &model, AudioChannelType channel, Flavour flavour);
    void sampleRateStep(AudioFileInfoModel &model, SampleRateType rate, Flavour flavour);
    void bitrateStep(AudioFileInfoModel &model, AudioBitrateType step, Flavour flavour);
    void rederiveMode(AudioFileInfoModel &model);

    // Runs the change on every file, then the list-wide mode.
    template <typename Change> void forEachFileThenListWide(Change change);
    // Runs the change on the file at the position, if there is one.
    template <typename Change> void atPosition(int position, Change change);

    AudioFileManager m_fileList;
    AudioFileFormatValidator m_formatValidator;
    AudioCodecValidator m_codecValidator;
    AudioSampleRateValidator m_sampleRateValidator;
    AudioChannelValidator m_channelValidator;
    AudioBitrateValidator m_bitrateValidator;
    AudioCompressionValidator m_compressionValidator;
    AudioProcessModeValidator m_processModeValidator;
};
