#include "validators/AudioFileFormatValidator.h"

std::vector<AudioFileFormatType> AudioFileFormatValidator::generateAudioFormatList()
{
    std::vector<AudioFileFormatType> formats;
    for (auto code = static_cast<int>(AudioFileFormatType::ORIGINAL);
         code <= static_cast<int>(AudioFileFormatType::MP4); ++code) {
        formats.push_back(static_cast<AudioFileFormatType>(code));
    }
    return formats;
}

std::vector<AudioFileFormatType> AudioFileFormatValidator::getAudioFileFormatList() const
{
    return generateAudioFormatList();
}

void AudioFileFormatValidator::setFileFormat(AudioFileInfoModel &model,
                                             AudioFileFormatType format) const
{
    model.getFormat().setSelectedFileFormat(format);
}
