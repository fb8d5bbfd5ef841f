#include "arguments/Splitter.h"

#include "arguments/PathArgument.h"

ArgumentList Splitter::getAudioExtractionCommand(const std::string &inputPath,
                                                 const std::string &outputPath,
                                                 AudioFileInfoModel model) const
{
    ArgumentList list{"-y", "-hide_banner", "-i", PathArgument::of(inputPath), "-vn"};
    buildAudioExtractionCommand(list, model);
    list.push_back(PathArgument::of(outputPath));
    return list;
}

void Splitter::buildAudioExtractionCommand(ArgumentList &list, AudioFileInfoModel model) const
{
    if (model.getAudioProcessMode().getSelectedProcessMode() == ProcessModeType::FAST) {
        list.insert(list.end(), {"-c:a", "copy"});
        return;
    }
    list.insert(list.end(),
                {"-c:a", m_codecTranslator.enumToString(model.getCodec().getSelectedCodec())});
    if (model.getFormat().getSelectedFileFormat() == AudioFileFormatType::WAV) {
        list.insert(list.end(), {"-f", "wav"});
    } else {
        list.insert(list.end(),
                    {"-b:a", std::to_string(model.getBitrate().getSelectedBitrate()) + "k"});
    }
}
