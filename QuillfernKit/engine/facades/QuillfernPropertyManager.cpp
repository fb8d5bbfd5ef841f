#include "facades/QuillfernPropertyManager.h"

#include "arguments/Splitter.h"

ArgumentList QuillfernPropertyManager::getAudioConvertCommand(int index)
{
    const AudioFileInfoModel *entry = audioOnlyEntry(index);
    if (!entry) {
        return {};
    }
    AudioConverterManager &manager = audioConverterManager();
    return Splitter().getAudioExtractionCommand(manager.getAudioInputFilePath(index),
                                                manager.getAudioOutputFilePath(index), *entry);
}
