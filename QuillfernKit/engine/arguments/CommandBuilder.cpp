#include "arguments/CommandBuilder.h"

#include "arguments/PathArgument.h"

void CommandBuilder::buildBasicCommand(ArgumentList &list) const
{
    list.insert(list.end(), {"-y", "-hide_banner", "-i"});
}

ArgumentList CommandBuilder::build(AudioFileInfoModel model) const
{
    ArgumentList list;
    buildBasicCommand(list);
    list.push_back(PathArgument::of(model.getFilePath().getInputPath()));
    if (model.getAudioProcessMode().getSelectedProcessMode() == ProcessModeType::FAST) {
        list.insert(list.end(), {"-acodec", "copy"});
    } else {
        buildAudioCommand(list, model);
    }
    std::string &output = model.getFilePath().getOutputPath();
    output = replaceExtension(
        output, m_audioFormatTranslator.enumToString(model.getFormat().getSelectedFileFormat()));
    list.push_back(PathArgument::of(output));
    return list;
}

ArgumentList CommandBuilder::build(FileInfoModel model) const
{
    VideoFileInfoModel &video = model.getVideoInfoModel();
    AudioFileInfoModel &audio = model.getAudioInfoModel();
    ArgumentList list;
    buildBasicCommand(list);
    list.push_back(PathArgument::of(video.getFilePath().getInputPath()));
    if (video.getVideoProcessMode().getSelectedProcessMode() == ProcessModeType::FAST) {
        list.insert(list.end(), {"-vcodec", "copy"});
    } else {
        buildVideoCommand(list, video);
    }
    if (audio.getAudioProcessMode().getSelectedProcessMode() == ProcessModeType::FAST) {
        list.insert(list.end(), {"-acodec", "copy"});
    } else {
        buildAudioCommand(list, audio);
    }
    list.push_back(PathArgument::of(replaceExtension(
        video.getFilePath().getOutputPath(),
        m_videoFormatTranslator.enumToString(video.getFormat().getSelectedFormat()))));
    return list;
}

void CommandBuilder::buildAudioCommand(ArgumentList &list, AudioFileInfoModel model) const
{
    m_audioCommandBuilder.build(list, model);
}

void CommandBuilder::buildVideoCommand(ArgumentList &list, VideoFileInfoModel model) const
{
    m_videoCommandBuilder.build(list, model);
}

std::string CommandBuilder::replaceExtension(const std::string &path, std::string extension) const
{
    if (extension.empty() || extension.front() != '.') {
        extension.insert(extension.begin(), '.');
    }
    // Only the file name's own dot counts, never one in a folder name.
    const auto nameStart = path.rfind('/');
    const auto dot = path.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart);
    return (hasExtension ? path.substr(0, dot) : path) + extension;
}
