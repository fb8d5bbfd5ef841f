#include "facades/NoiseReducerPropertyManager.h"

#include "arguments/CommandBuilder.h"

ArgumentList NoiseReducerPropertyManager::getAudioConvertCommand(int index) const
{
    const AudioFileInfoModel *entry = routedAudioEntry(index);
    return entry ? CommandBuilder().build(*entry) : ArgumentList{};
}

ArgumentList NoiseReducerPropertyManager::getVideoConvertCommand(int index) const
{
    const FileInfoModel *entry = videoEntry(index);
    return entry ? CommandBuilder().build(*entry) : ArgumentList{};
}

void NoiseReducerPropertyManager::updateAudioVolume(float) {}

void NoiseReducerPropertyManager::updateAudioVolume(int index, float volume)
{
    if (routesToVideo()) {
        videoConverterManager().updateAudioVolume(index, static_cast<double>(volume));
    } else {
        audioConverterManager().updateAudioVolume(index, volume);
    }
}
