// Every text the translators write into an ffmpeg argument list is accepted by
// ffmpeg: each one goes through a short real encode with the encoder it
// belongs to ("copy" with a stream copy). Placeholders that are never written
// ("auto", "ORIGINAL", the empty text, "original", "No Flip", "0 Degree") are
// not run.
#include "translators/AudioChannelTranslator.h"
#include "translators/AudioCodecTranslator.h"
#include "translators/AudioCompressionTranslator.h"
#include "translators/AudioFileFormatTranslator.h"
#include "translators/BitrateTranslator.h"
#include "translators/ColorPrimariesTranslator.h"
#include "translators/ColorRangeTranslator.h"
#include "translators/ColorSpaceTranslator.h"
#include "translators/ColorTRCTranslator.h"
#include "translators/EncodingLevelTranslator.h"
#include "translators/EncodingProfileTranslator.h"
#include "translators/FlipTranslator.h"
#include "translators/PixelFormatTranslator.h"
#include "translators/RotationTranslator.h"
#include "translators/SampleRateTranslator.h"
#include "translators/VideoCodecTranslator.h"
#include "translators/VideoCompressionTranslator.h"
#include "translators/VideoFileFormatTranslator.h"

#include "ChildProcess.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

struct EncodeCheck
{
    std::string label;
    bool video;
    std::vector<std::string> options; // between the input and the output
    std::string output;               // a file name, or empty for the null muxer
    // A pixel format swscale cannot produce from the test source: ffmpeg must
    // list the name instead.
    std::string listedPixelFormat = {};
};

const std::string kVideoSource = "testsrc2=size=64x64:rate=25:duration=0.12";
const std::string kAudioSource = "sine=frequency=440:sample_rate=48000:duration=0.2";

template <typename Code> int number(Code code)
{
    return static_cast<int>(code);
}

template <typename Code> std::vector<Code> codes(int first, int last)
{
    std::vector<Code> result;
    for (int value = first; value <= last; ++value) {
        result.push_back(static_cast<Code>(value));
    }
    return result;
}

void addAudioChecks(std::vector<EncodeCheck> &checks)
{
    const AudioCodecTranslator codecs;
    for (auto code : codes<AudioCodecType>(702, 716)) {
        if (code == AudioCodecType::MP3) {
            continue; // never produced
        }
        checks.push_back({"audio codec " + std::to_string(number(code)),
                          false,
                          {"-c:a", codecs.enumToString(code)},
                          ""});
    }
    const AudioChannelTranslator channels;
    for (auto code : codes<AudioChannelType>(901, 904)) {
        checks.push_back({"channels " + std::to_string(number(code)),
                          false,
                          {"-c:a", "pcm_s16le", "-ac", channels.enumToString(code)},
                          ""});
    }
    const SampleRateTranslator rates;
    for (auto code : codes<SampleRateType>(1, 13)) {
        checks.push_back({"sample rate " + std::to_string(number(code)),
                          false,
                          {"-c:a", "pcm_s16le", "-ar", rates.enumToString(code)},
                          ""});
    }
    const BitrateTranslator bitrates;
    for (auto code : codes<AudioBitrateType>(1, 16)) {
        checks.push_back({"audio bitrate " + std::to_string(number(code)),
                          false,
                          {"-c:a", "aac", "-b:a", bitrates.audioEnumToString(code) + "k"},
                          ""});
    }
    const AudioCompressionTranslator qualities;
    for (auto code : codes<AudioQualityType>(851, 855)) {
        checks.push_back({"audio quality " + std::to_string(number(code)),
                          false,
                          {"-c:a", "libmp3lame", "-q:a", qualities.enumToString(code)},
                          ""});
    }
    const AudioFileFormatTranslator formats;
    for (auto code : codes<AudioFileFormatType>(752, 762)) {
        if (code == AudioFileFormatType::AMR) {
            continue; // Debian's ffmpeg has the amr muxer but no AMR encoder
        }
        checks.push_back({"audio container " + std::to_string(number(code)),
                          false,
                          {},
                          "out." + formats.enumToString(code)});
    }
}

void addProfileAndLevelChecks(std::vector<EncodeCheck> &checks)
{
    const EncodingProfileTranslator profiles;
    using P = EncodingProfileType;
    const struct
    {
        P code;
        std::string encoder;
        std::string pixelFormat;
    } profileEncoders[] = {
        {P::SIMPLE, "mpeg2video", "yuv420p"},
        {P::SIMPLE_SCALABLE, "mpeg2video", "yuv420p"},
        {P::BASELINE, "libx264", "yuv420p"},
        {P::MAIN, "libx264", "yuv420p"},
        {P::MAIN, "libx265", "yuv420p"},
        {P::MAIN10, "libx265", "yuv420p10le"},
        {P::MAIN422_10, "libx265", "yuv422p10le"},
        {P::MAIN444_10, "libx265", "yuv444p10le"},
        {P::MAIN_STILL_PICTURE, "libx265", "yuv420p"},
        {P::PROFILE_422P, "mpeg2video", "yuv422p"},
        {P::HIGH, "libx264", "yuv420p"},
        {P::HIGH10, "libx264", "yuv420p10le"},
        {P::HIGH422, "libx264", "yuv422p"},
        {P::HIGH444P, "libx264", "yuv444p"},
        {P::PROFILE_0, "libvpx-vp9", "yuv420p"},
        {P::PROFILE_1, "libvpx-vp9", "yuv444p"},
        {P::PROFILE_2, "libvpx-vp9", "yuv420p10le"},
        {P::PROFILE_3, "libvpx-vp9", "yuv444p10le"},
    };
    for (const auto &p : profileEncoders) {
        checks.push_back({"profile " + std::to_string(number(p.code)) + " on " + p.encoder,
                          true,
                          {"-c:v", p.encoder, "-pix_fmt", p.pixelFormat, "-profile:v",
                           profiles.enumToString(p.code)},
                          ""});
    }
    const EncodingLevelTranslator levels;
    for (auto code : codes<EncodingLevelType>(1002, 1020)) {
        const std::string text = levels.enumToString(code);
        if (text.empty()) {
            continue; // 3b, 4a, 5.3, 6.3: no encoder here accepts them, never written
        }
        checks.push_back({"level " + std::to_string(number(code)),
                          true,
                          {"-c:v", "libx264", "-level", text},
                          ""});
    }
    for (auto code : codes<EncodingLevelType>(1021, 1024)) {
        checks.push_back(
            {"MPEG-2 level " + std::to_string(number(code)),
             true,
             {"-c:v", "mpeg2video", "-profile:v", "main", "-level", levels.enumToString(code)},
             ""});
    }
}

void addPictureChecks(std::vector<EncodeCheck> &checks)
{
    const VideoCodecTranslator codecs;
    for (auto code : codes<VideoCodecType>(152, 167)) {
        std::vector<std::string> options{"-c:v", codecs.enumToString(code)};
        if (code == VideoCodecType::MJPEG) {
            options.insert(options.end(), {"-pix_fmt", "yuvj420p"});
        }
        if (code == VideoCodecType::AV1) {
            options.insert(options.end(), {"-cpu-used", "8"});
        }
        checks.push_back({"video codec " + std::to_string(number(code)), true, options, ""});
    }
    const VideoCompressionTranslator presets;
    for (int value : {451, 552, 453, 454, 455}) {
        const auto code = static_cast<PresetType>(value);
        for (const auto &encoder : {codecs.enumToString(VideoEncodingType::X264),
                                    codecs.enumToString(VideoEncodingType::X265)}) {
            checks.push_back(
                {"preset " + std::to_string(value) + " on " + encoder,
                 true,
                 {"-c:v", encoder, "-crf", "23", "-preset", presets.enumToString(code)},
                 ""});
        }
    }
    const PixelFormatTranslator pixelFormats;
    for (auto code : codes<PixelFormatType>(1, 24)) {
        const std::string text = pixelFormats.enumToString(code);
        std::string encoder = "libx264";
        if (text.starts_with("gbrp") || text.ends_with("12le")) {
            encoder = "libx265";
        } else if (text == "yuva420p") {
            encoder = "libvpx-vp9";
        }
        if (text == "nv16" || text == "nv20le") {
            checks.push_back({"pixel format " + std::to_string(number(code)), true, {}, "", text});
            continue;
        }
        checks.push_back({"pixel format " + std::to_string(number(code)),
                          true,
                          {"-c:v", encoder, "-pix_fmt", text},
                          ""});
    }
    const auto colour = [&](const std::string &label, const std::string &option,
                            const std::string &text) {
        checks.push_back({label, true, {"-c:v", "libx264", option, text}, ""});
    };
    const ColorRangeTranslator ranges;
    for (auto code : codes<ColorRangeType>(652, 653)) {
        colour("colour range " + std::to_string(number(code)), "-color_range",
               ranges.enumToString(code));
    }
    const ColorSpaceTranslator spaces;
    for (auto code : codes<ColorSpaceType>(1, 13)) {
        colour("colour space " + std::to_string(number(code)), "-colorspace",
               spaces.enumToString(code));
    }
    const ColorPrimariesTranslator primaries;
    for (auto code : codes<ColorPrimariesType>(1, 11)) {
        colour("colour primaries " + std::to_string(number(code)), "-color_primaries",
               primaries.enumToString(code));
    }
    const ColorTRCTranslator transfers;
    for (auto code : codes<ColorTRCType>(1, 18)) {
        colour("transfer " + std::to_string(number(code)), "-color_trc",
               transfers.enumToString(code));
    }
    const RotationTranslator rotations;
    for (auto code : codes<VideoRotationType>(252, 257)) {
        checks.push_back({"rotation " + std::to_string(number(code)),
                          true,
                          {"-vf", rotations.enumToString(code), "-c:v", "libx264"},
                          ""});
    }
    const FlipTranslator flips;
    for (auto code : codes<VideoFlipType>(402, 403)) {
        checks.push_back({"flip " + std::to_string(number(code)),
                          true,
                          {"-vf", flips.enumToString(code), "-c:v", "libx264"},
                          ""});
    }
    const BitrateTranslator bitrates;
    for (auto code : codes<VideoBitrateType>(1, 13)) {
        checks.push_back({"video bitrate " + std::to_string(number(code)),
                          true,
                          {"-c:v", "libx264", "-b:v", bitrates.videoEnumToString(code) + "k"},
                          ""});
    }
}

void addContainerChecks(std::vector<EncodeCheck> &checks)
{
    const VideoFileFormatTranslator formats;
    for (auto code : codes<VideoFileFormatType>(101, 116)) {
        std::vector<std::string> options;
        if (code == VideoFileFormatType::THREE_GP || code == VideoFileFormatType::THREE_GPP) {
            // What the whole-file conversion writes for both.
            options = {"-c:v", "libx264", "-f", "3gp"};
        }
        checks.push_back({"video container " + std::to_string(number(code)), true, options,
                          "out." + formats.enumToString(code)});
    }
}

std::vector<std::string> commandLine(const EncodeCheck &check, const std::string &folder,
                                     std::size_t index)
{
    if (!check.listedPixelFormat.empty()) {
        return {"ffmpeg", "-hide_banner", "-nostdin", "-pix_fmts"};
    }
    std::vector<std::string> line{
        "ffmpeg", "-hide_banner", "-nostdin", "-v", "error",
        "-y",     "-f",           "lavfi",    "-i", check.video ? kVideoSource : kAudioSource};
    line.insert(line.end(), check.options.begin(), check.options.end());
    if (check.output.empty()) {
        line.insert(line.end(), {"-f", "null", "-"});
    } else {
        line.push_back(folder + "/" + std::to_string(index) + check.output);
    }
    return line;
}

} // namespace

TEST(TranslatorEncode, EveryWrittenValueIsAcceptedByFfmpeg)
{
    std::vector<EncodeCheck> checks;
    addAudioChecks(checks);
    addProfileAndLevelChecks(checks);
    addPictureChecks(checks);
    addContainerChecks(checks);

    TarnwickTest::TempFolder folder;
    const std::size_t workers = std::max(2u, std::thread::hardware_concurrency());
    std::vector<TarnwickTest::ChildResult> results(checks.size());
    std::vector<std::future<void>> running;
    for (std::size_t worker = 0; worker < workers; ++worker) {
        running.push_back(std::async(std::launch::async, [&, worker] {
            for (std::size_t i = worker; i < checks.size(); i += workers) {
                results[i] = TarnwickTest::ChildProcess::run(
                    commandLine(checks[i], folder.path().string(), i));
            }
        }));
    }
    for (auto &f : running) {
        f.get();
    }
    for (std::size_t i = 0; i < checks.size(); ++i) {
        EXPECT_EQ(results[i].exitCode, 0) << checks[i].label << ": " << results[i].err;
        if (!checks[i].listedPixelFormat.empty()) {
            EXPECT_NE(results[i].out.find(" " + checks[i].listedPixelFormat + " "),
                      std::string::npos)
                << checks[i].label;
        }
    }
}
