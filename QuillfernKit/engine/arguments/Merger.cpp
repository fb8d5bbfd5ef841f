#include "arguments/Merger.h"

#include "arguments/PathArgument.h"

ArgumentList Merger::getAudioVideoMergeCommand(const std::string &videoPath,
                                               const std::string &audioPath,
                                               const std::string &outputPath,
                                               FileInfoModel model) const
{
    ArgumentList list{
        "-y", "-hide_banner", "-i", PathArgument::of(videoPath), "-i", PathArgument::of(audioPath)};
    const VideoFileInfoModel &video = model.getVideoInfoModel();
    buildContainerCommand(list, video.getFormat().getSelectedFormat(),
                          video.getCodec().getSelectedCodec());
    list.insert(list.end(), {"-map", "0:v:0?", "-map", "1:a:0?"});
    buildAudioCommand(list, model.getAudioInfoModel());
    list.insert(list.end(), {"-vcodec", "copy", PathArgument::of(outputPath)});
    return list;
}

void Merger::buildContainerCommand(ArgumentList &list, VideoFileFormatType format,
                                   VideoCodecType codec) const
{
    using F = VideoFileFormatType;
    const bool mp4Family =
        format == F::MP4 || format == F::THREE_GP || format == F::M4V || format == F::F4V;
    if (mp4Family || (format == F::FLV && codec != VideoCodecType::FLV1)) {
        list.insert(list.end(), {"-f", "mp4"});
    }
}

void Merger::buildAudioCommand(ArgumentList &list, AudioFileInfoModel model) const
{
    if (model.getAudioProcessMode().getSelectedProcessMode() == ProcessModeType::FAST) {
        list.insert(list.end(), {"-acodec", "copy"});
        return;
    }
    list.insert(list.end(),
                {"-c:a", m_codecTranslator.enumToString(m_codecValidator.getAudioCodec(model)),
                 "-ac", m_channelTranslator.enumToString(model.getChannel().getSelectedChannel())});
}
