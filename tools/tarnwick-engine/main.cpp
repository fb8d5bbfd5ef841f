// tarnwick-engine: drives the media engine from the command line. Prints
// records as JSON and argument lists one argument per line; with --run the
// printed list is run with ffmpeg through the program's runner.
#include "arguments/AudioMixer.h"
#include "arguments/VolumeBooster.h"
#include "EngineCommandLine.h"
#include "facades/QuillfernPropertyManager.h"
#include "FacadeSteps.h"
#include "FFmpegRun.h"
#include "FFmpegWorkerService.h"
#include "probe/AudioInfoParser.h"
#include "probe/SubtitleInfoParser.h"
#include "probe/VideoInfoParser.h"
#include "RecordJson.h"

#include <QCoreApplication>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

const char *const kUsage = R"(usage: tarnwick-engine SUBCOMMAND [options]
  parse --probe PROBE.json --log NULL.log
  convert-args [--feature separation|denoise] --probe PROBE.json --log NULL.log --out OUT.mp3 [--run]
  merge-args [--feature separation|denoise] --probe PROBE.json --log NULL.log --stem STEM
             --out OUT.mov [--run]
  mix-args --stem PATH [--volume V] [--pitch SEMITONES] [--rate HZ] [--stem ...]
           [--speed S] [--video VIDEO] --out OUT [--run]
  boost-args --input IN --volume V [--stream audio|video] --out OUT [--run]
  facade [--feature separation|denoise] INPUT --out OUT.mp3
)";

std::string readFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw EngineCommandLine::Error("cannot read " + path);
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void print(const ArgumentList &arguments)
{
    for (const auto &argument : arguments) {
        std::cout << argument << '\n';
    }
    std::cout.flush();
}

// Prints the list and, with --run, runs it; the exit status follows the run.
int printAndMaybeRun(const EngineCommandLine &line, const ArgumentList &arguments)
{
    print(arguments);
    if (!line.flag("--run")) {
        return 0;
    }
    Tarnwick::FFmpegWorkerService service;
    const FFmpegRun::Result result = FFmpegRun::ffmpeg(service, arguments);
    if (!result.success) {
        std::cerr << result.output << "\nERROR: ffmpeg failed\n";
        return 1;
    }
    return 0;
}

int parse(const EngineCommandLine &line)
{
    const std::string probe = readFile(line.required("--probe"));
    const std::string log = readFile(line.required("--log"));
    RecordJson::Json json;
    json["audio"] = RecordJson::of(AudioInfoParser().getAudioFileInfoModel(probe, "", ""));
    json["video"] = RecordJson::of(VideoInfoParser().getVideoFileInfoModel(probe, log, "", ""));
    json["audioStreams"] = RecordJson::of(AudioInfoParser().getAudioStreamInfoList(probe));
    json["subtitles"] = RecordJson::of(SubtitleInfoParser().getSubtitleInfoList(probe));
    std::cout << json.dump(2) << std::endl;
    return 0;
}

int convertArgs(const EngineCommandLine &line)
{
    const std::string probe = readFile(line.required("--probe"));
    const std::string log = readFile(line.required("--log"));
    const std::string input = AudioInfoParser().getFilePath(probe);
    return printAndMaybeRun(
        line, FacadeSteps::conversion(FacadeSteps::feature(line.optional("--feature")), probe, log,
                                      input, line.required("--out")));
}

int mergeArgs(const EngineCommandLine &line)
{
    const std::string probe = readFile(line.required("--probe"));
    const std::string log = readFile(line.required("--log"));
    const std::string input = AudioInfoParser().getFilePath(probe);
    return printAndMaybeRun(
        line, FacadeSteps::merge(FacadeSteps::feature(line.optional("--feature")), probe, log,
                                 input, line.required("--stem"), line.required("--out")));
}

int mixArgs(const EngineCommandLine &line)
{
    std::vector<MixAudioFileConfig> stems;
    for (const auto &[option, value] : line.ordered()) {
        if (option == "--stem") {
            stems.push_back(MixAudioFileConfig{value});
        } else if (option == "--volume" || option == "--pitch" || option == "--rate") {
            if (stems.empty()) {
                throw EngineCommandLine::Error(option + " must follow a --stem");
            }
            const double number = line.number(value);
            MixAudioFileConfig &stem = stems.back();
            if (option == "--volume") {
                stem.volume = number;
            } else if (option == "--pitch") {
                stem.semitones = static_cast<float>(number);
            } else {
                stem.sampleRate = static_cast<std::int32_t>(number);
            }
        }
    }
    if (stems.empty()) {
        throw EngineCommandLine::Error("at least one --stem is required");
    }
    const double speed = line.number(line.optional("--speed").value_or("1"));
    const std::string output = line.required("--out");
    const auto video = line.optional("--video");
    const AudioMixer mixer;
    return printAndMaybeRun(line,
                            video ? mixer.getAudioMixCommandForVideo(*video, stems, speed, output)
                                  : mixer.getAudioMixCommandForAudio(stems, speed, output));
}

int boostArgs(const EngineCommandLine &line)
{
    const std::string stream = line.optional("--stream").value_or("audio");
    if (stream != "audio" && stream != "video") {
        throw EngineCommandLine::Error("--stream is audio or video");
    }
    return printAndMaybeRun(line, VolumeBooster().getVolumeBoostCommand(
                                      line.required("--input"), line.required("--out"),
                                      stream == "video" ? StreamType::VIDEO : StreamType::AUDIO,
                                      line.number(line.required("--volume"))));
}

int facade(const EngineCommandLine &line)
{
    if (line.positional().size() != 1) {
        throw EngineCommandLine::Error("facade takes one INPUT");
    }
    const std::string input = line.positional().front();
    const std::string output = line.required("--out");
    const auto feature = FacadeSteps::feature(line.optional("--feature"));

    Tarnwick::FFmpegWorkerService service;
    const QuillfernPropertyManager lists;
    const FFmpegRun::Result probe = FFmpegRun::ffprobe(service, lists.getFileInfoCommand(input));
    if (!probe.success) {
        std::cerr << "ERROR: ffprobe failed on " << input << '\n';
        return 1;
    }
    const FFmpegRun::Result nilRun =
        FFmpegRun::ffmpeg(service, lists.getNilInfoRetrieveCommand(input));
    if (!nilRun.success) {
        std::cerr << nilRun.output << "\nERROR: the null-output run failed\n";
        return 1;
    }
    const ArgumentList arguments =
        FacadeSteps::conversion(feature, probe.output, nilRun.output, input, output);
    print(arguments);
    const FFmpegRun::Result result = FFmpegRun::ffmpeg(service, arguments);
    if (!result.success) {
        std::cerr << result.output << "\nERROR: ffmpeg failed\n";
        return 1;
    }
    return 0;
}

int dispatch(const EngineCommandLine &line)
{
    const std::string &command = line.subcommand();
    if (command == "parse") {
        return parse(line);
    }
    if (command == "convert-args") {
        return convertArgs(line);
    }
    if (command == "merge-args") {
        return mergeArgs(line);
    }
    if (command == "mix-args") {
        return mixArgs(line);
    }
    if (command == "boost-args") {
        return boostArgs(line);
    }
    if (command == "facade") {
        return facade(line);
    }
    if (command == "--help" || command == "help") {
        std::cout << kUsage;
        return 0;
    }
    throw EngineCommandLine::Error("unknown subcommand: " + command);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    try {
        return dispatch(EngineCommandLine(argc, argv));
    } catch (const std::exception &error) {
        std::cerr << "ERROR: " << error.what() << '\n' << kUsage;
        return 2;
    }
}
