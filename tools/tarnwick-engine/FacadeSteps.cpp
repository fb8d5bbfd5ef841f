#include "FacadeSteps.h"

#include "facades/NoiseReducerPropertyManager.h"
#include "facades/QuillfernPropertyManager.h"
#include "FileInfoVerifier.h"

#include <QString>

#include <stdexcept>

namespace {

template <typename Facade>
ArgumentList prepare(Facade &facade, const std::string &probeJson, const std::string &nilInfoLog,
                     const std::string &inputPath, const std::string &outputPath)
{
    const bool video = FacadeSteps::isVideoPath(inputPath);
    facade.updateStreamType(video ? StreamType::VIDEO : StreamType::AUDIO);
    if (video) {
        facade.addVideoFileInfo(probeJson, nilInfoLog, inputPath, outputPath);
    } else {
        facade.addAudioFileInfo(probeJson, nilInfoLog, inputPath, outputPath);
    }
    facade.updateFormat(AudioFileFormatType::MP3, 0);
    facade.updateAudioOutputFilePath(0, outputPath);
    return video ? facade.getAudioExtractionCommand(0) : facade.getAudioConvertCommand(0);
}

template <typename Facade>
ArgumentList putUnderPicture(Facade &facade, const std::string &probeJson,
                             const std::string &nilInfoLog, const std::string &inputPath,
                             const std::string &stemPath, const std::string &outputPath)
{
    if (!FacadeSteps::isVideoPath(inputPath)) {
        throw std::runtime_error("the input is not a video: " + inputPath);
    }
    prepare(facade, probeJson, nilInfoLog, inputPath, stemPath);
    facade.updateAudioInputFilePath(0, stemPath);
    facade.updateVideoOutputFilePath(0, outputPath);
    facade.updateFormat(VideoFileFormatType::MOV, 0);
    return facade.getAudioVideoMergeCommand(0);
}

} // namespace

FacadeSteps::Feature FacadeSteps::feature(const std::optional<std::string> &name)
{
    if (!name || *name == "separation") {
        return Feature::Separation;
    }
    if (*name == "denoise") {
        return Feature::Denoise;
    }
    throw std::runtime_error("unknown feature: " + *name);
}

bool FacadeSteps::isVideoPath(const std::string &path)
{
    const auto mode = QuillfernKit::FileInfoVerifier().processModeOf(QString::fromStdString(path));
    if (!mode) {
        throw std::runtime_error("the jobs take no file of this kind: " + path);
    }
    return *mode == QuillfernKit::ProcessMode::VIDEO;
}

ArgumentList FacadeSteps::conversion(Feature feature, const std::string &probeJson,
                                     const std::string &nilInfoLog, const std::string &inputPath,
                                     const std::string &outputPath)
{
    if (feature == Feature::Denoise) {
        NoiseReducerPropertyManager facade;
        return prepare(facade, probeJson, nilInfoLog, inputPath, outputPath);
    }
    QuillfernPropertyManager facade;
    return prepare(facade, probeJson, nilInfoLog, inputPath, outputPath);
}

ArgumentList FacadeSteps::merge(Feature feature, const std::string &probeJson,
                                const std::string &nilInfoLog, const std::string &inputPath,
                                const std::string &stemPath, const std::string &outputPath)
{
    if (feature == Feature::Denoise) {
        NoiseReducerPropertyManager facade;
        return putUnderPicture(facade, probeJson, nilInfoLog, inputPath, stemPath, outputPath);
    }
    QuillfernPropertyManager facade;
    return putUnderPicture(facade, probeJson, nilInfoLog, inputPath, stemPath, outputPath);
}
