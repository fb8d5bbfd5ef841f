#include "validators/VideoFileFormatValidator.h"

std::vector<VideoFileFormatType>
VideoFileFormatValidator::getSupportedFormats(const VideoFileInfoModel &) const
{
    std::vector<VideoFileFormatType> formats;
    for (auto code = static_cast<int>(VideoFileFormatType::MP4);
         code <= static_cast<int>(VideoFileFormatType::MOD); ++code) {
        formats.push_back(static_cast<VideoFileFormatType>(code));
    }
    return formats;
}

void VideoFileFormatValidator::setFileFormat(VideoFileInfoModel &model,
                                             VideoFileFormatType format) const
{
    model.getFormat().setSelectedFormat(format);
}
