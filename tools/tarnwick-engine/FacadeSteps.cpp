#include "FacadeSteps.h"

#include "NoiseReducerPropertyManager.h"
#include "QuillfernPropertyManager.h"
#include "Transform.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace {

// The video extensions the jobs accept; every other accepted file is audio.
constexpr std::array<std::string_view, 30> kVideoExtensions = {
    "mp4", "mov",  "avi", "mkv", "flv",  "wmv",   "mpeg", "webm", "3gp", "m4v",
    "ts",  "m2ts", "mts", "vob", "ogv",  "h264",  "rm",   "rmvb", "mxf", "asf",
    "dv",  "f4v",  "swf", "mpg", "mjpg", "mjpeg", "divx", "xvid", "vid", "ogm"};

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
    const auto name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    const std::string extension = Transform::toLower(name.substr(dot + 1));
    return std::find(kVideoExtensions.begin(), kVideoExtensions.end(), extension) !=
           kVideoExtensions.end();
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
