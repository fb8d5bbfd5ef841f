#include "probe/VideoInfoParser.h"

#include "probe/ProbeFields.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

constexpr int kWidthWhenAbsent = 1080;
constexpr int kHeightWhenAbsent = 1920;
constexpr float kFrameRateWhenAbsent = 30.0f;
constexpr int kBitrateWhenAbsent = 5000;
// Far beyond any real log; keeps the millisecond sum inside 64 bits.
constexpr long long kLongestHours = 1000000;

bool fitsInt(const ProbeDocument::Json &number)
{
    if (number.is_number_unsigned()) {
        return number.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    const auto value = number.get<std::int64_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// A whole number of pixels; nothing when absent, a failure when it does not fit.
struct Pixels
{
    std::optional<int> value;
    bool failed = false;
};

Pixels pixels(const ProbeDocument::Json *stream, const std::string &key)
{
    if (!stream) {
        return {};
    }
    const auto member = stream->find(key);
    if (member == stream->end() || !member->is_number_integer()) {
        return {};
    }
    if (!fitsInt(*member)) {
        return {std::nullopt, true};
    }
    return {member->get<int>(), false};
}

// Leading decimal digits of a text; nothing when there are none or too many.
std::optional<long long> digits(std::string_view &text)
{
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr == text.data() || text.front() == '-') {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(result.ptr - text.data()));
    return value;
}

// Reads "H:M:S.F" at the start of a text into milliseconds.
std::optional<double> clockMilliseconds(std::string_view text)
{
    long long parts[3] = {0, 0, 0};
    for (int index = 0; index < 3; ++index) {
        const auto part = digits(text);
        const char separator = index < 2 ? ':' : '.';
        if (!part || text.empty() || text.front() != separator) {
            return std::nullopt;
        }
        parts[index] = *part;
        text.remove_prefix(1);
    }
    if (parts[0] > kLongestHours) {
        return std::nullopt;
    }
    std::size_t fractionDigits = 0;
    while (fractionDigits < text.size() &&
           std::isdigit(static_cast<unsigned char>(text[fractionDigits]))) {
        ++fractionDigits;
    }
    if (fractionDigits == 0) {
        return std::nullopt;
    }
    // The fraction of a second, rounded down to whole milliseconds.
    std::string millis(text.substr(0, std::min<std::size_t>(fractionDigits, 3)));
    millis.resize(3, '0');
    return static_cast<double>((parts[0] * 3600 + parts[1] * 60 + parts[2]) * 1000 +
                               std::stoll(millis));
}

} // namespace

VideoFileInfoModel VideoInfoParser::getVideoFileInfoModel(const std::string &probeJson,
                                                          const std::string &nilInfoLog,
                                                          std::string outputPath,
                                                          std::string tempPath) const
{
    const ProbeDocument report(probeJson);
    const auto *stream = report.firstStream("video");

    const VideoFileFormatType probedFormat =
        m_formatTranslator.stringToEnum(ProbeFields::extension(report));
    const VideoCodecType probedCodec = codec(report);
    const ResolutionModel size = resolution(report);
    const ResolutionType sizeType = m_resolutionTranslator.modelToResolutionEnum(size);
    const float rate = frameRate(report);
    const int kbps = ProbeFields::kilobits(stream, "bit_rate", kBitrateWhenAbsent);
    const ColorRangeType range =
        m_colorRangeTranslator.stringToEnum(videoText(report, "color_range"));
    const PixelFormatType pixelFormat =
        m_pixelFormatTranslator.stringToEnum(videoText(report, "pix_fmt"));
    const ColorSpaceType space =
        m_colorSpaceTranslator.stringToEnum(videoText(report, "color_space"));
    const ColorPrimariesType primaries =
        m_colorPrimariesTranslator.stringToEnum(videoText(report, "color_primaries"));
    const ColorTRCType transfer =
        m_colorTRCTranslator.stringToEnum(videoText(report, "color_transfer"));

    const VideoFileFormat format(probedFormat, probedFormat);
    const VideoCodec codecRecord(probedCodec, probedCodec);
    const EncodingProfile profile(EncodingProfileType::AUTO, EncodingProfileType::AUTO);
    const EncodingLevel level(EncodingLevelType::AUTO, EncodingLevelType::AUTO);
    const Resolution resolutionRecord(size, size, sizeType, sizeType);
    const FrameRate frameRateRecord(rate, rate, FrameRateType::ORIGINAL, FrameRateType::ORIGINAL);
    const VideoQuality quality(VideoQualityType::AUTO);
    const VideoRotation rotationRecord(VideoRotationType::NONE, rotation(report));
    const VideoFlip flip(VideoFlipType::NO_FLIP);
    const VideoBitrate bitrate(kbps, kbps, 100, m_bitrateTranslator.intToVideoEnum(kbps));
    const VideoCompression compression(false, false, VideoEncodingType::X264, 25, PresetType::FAST);
    const bool copyable = m_conversionHelper.checkIfCanCopyVideoStream(
        format, codecRecord, profile, level, resolutionRecord, frameRateRecord, quality,
        rotationRecord, flip, bitrate, compression);

    return VideoFileInfoModel(
        FilePath(ProbeFields::filePath(report), std::move(outputPath), std::move(tempPath)),
        "input1.mp4", format, codecRecord, resolutionRecord, frameRateRecord, bitrate,
        ColorRange(range, range), quality, flip, PixelFormat(pixelFormat, pixelFormat), level,
        profile, ColorSpace(space, space), ColorPrimaries(primaries, primaries),
        ColorTRC(transfer, transfer), rotationRecord, compression,
        VideoProcessMode(copyable ? ProcessModeType::FAST : ProcessModeType::CONVERT),
        displayMatrix(report), duration(report, nilInfoLog), ProbeFields::fileSizeKilobytes(report),
        ProbeFields::milliseconds(stream, "start_time"));
}

double VideoInfoParser::getVideoDurationFromNillInfoMessage(const std::string &nilInfoLog) const
{
    // The last "time=" that carries a clock time; "time=N/A" entries are passed over.
    std::size_t position = nilInfoLog.rfind("time=");
    while (position != std::string::npos) {
        if (const auto ms = clockMilliseconds(std::string_view(nilInfoLog).substr(position + 5))) {
            return *ms;
        }
        position = position == 0 ? std::string::npos : nilInfoLog.rfind("time=", position - 1);
    }
    return 0.0;
}

std::string VideoInfoParser::getFilePath(const std::string &probeJson) const
{
    return ProbeFields::filePath(ProbeDocument(probeJson));
}

double VideoInfoParser::getVideoDuration(const std::string &probeJson,
                                         const std::string &nilInfoLog) const
{
    return duration(ProbeDocument(probeJson), nilInfoLog);
}

double VideoInfoParser::getFilesize(const std::string &probeJson) const
{
    return ProbeFields::fileSizeKilobytes(ProbeDocument(probeJson));
}

double VideoInfoParser::getVideoStartTime(const std::string &probeJson) const
{
    return ProbeFields::milliseconds(ProbeDocument(probeJson).firstStream("video"), "start_time");
}

VideoFileFormatType VideoInfoParser::getOriginalFileFormat(const std::string &probeJson) const
{
    return m_formatTranslator.stringToEnum(ProbeFields::extension(ProbeDocument(probeJson)));
}

VideoCodecType VideoInfoParser::getOriginalCodec(const std::string &probeJson) const
{
    return codec(ProbeDocument(probeJson));
}

ResolutionModel VideoInfoParser::getOriginalResolution(const std::string &probeJson) const
{
    return resolution(ProbeDocument(probeJson));
}

float VideoInfoParser::getOriginalFrameRate(const std::string &probeJson) const
{
    return frameRate(ProbeDocument(probeJson));
}

int VideoInfoParser::getOriginalBitrate(const std::string &probeJson) const
{
    return ProbeFields::kilobits(ProbeDocument(probeJson).firstStream("video"), "bit_rate",
                                 kBitrateWhenAbsent);
}

ColorRangeType VideoInfoParser::getOriginalColorRange(const std::string &probeJson) const
{
    return m_colorRangeTranslator.stringToEnum(videoText(ProbeDocument(probeJson), "color_range"));
}

PixelFormatType VideoInfoParser::getOriginalPixelFormat(const std::string &probeJson) const
{
    return m_pixelFormatTranslator.stringToEnum(videoText(ProbeDocument(probeJson), "pix_fmt"));
}

ColorSpaceType VideoInfoParser::getOriginalColorSpace(const std::string &probeJson) const
{
    return m_colorSpaceTranslator.stringToEnum(videoText(ProbeDocument(probeJson), "color_space"));
}

ColorPrimariesType VideoInfoParser::getOriginalColorPrimaries(const std::string &probeJson) const
{
    return m_colorPrimariesTranslator.stringToEnum(
        videoText(ProbeDocument(probeJson), "color_primaries"));
}

ColorTRCType VideoInfoParser::getOriginalColorTransfer(const std::string &probeJson) const
{
    return m_colorTRCTranslator.stringToEnum(videoText(ProbeDocument(probeJson), "color_transfer"));
}

VideoRotationType VideoInfoParser::getOriginalRotation(const std::string &probeJson) const
{
    return rotation(ProbeDocument(probeJson));
}

DisplayMatrixType VideoInfoParser::getOriginalDisplayMatrix(const std::string &probeJson) const
{
    return displayMatrix(ProbeDocument(probeJson));
}

EncodingLevelType VideoInfoParser::getOriginalEncodingLevel(const std::string &probeJson) const
{
    const ProbeDocument report(probeJson);
    const auto *stream = report.firstStream("video");
    std::string text;
    if (const auto printed = ProbeDocument::printed(stream, "level")) {
        // A negative level (ffprobe's -99 for none) is not a level text.
        text = printed->starts_with("-") ? "" : *printed;
    }
    return m_levelTranslator.stringToEnum(codec(report), text);
}

EncodingProfileType VideoInfoParser::getOriginalProfile(const std::string &probeJson) const
{
    return m_profileTranslator.stringToEnum(videoText(ProbeDocument(probeJson), "profile"));
}

double VideoInfoParser::duration(const ProbeDocument &report, const std::string &nilInfoLog) const
{
    // The first duration of the report; none, or 0, falls back to the log.
    const auto text = report.firstDurationText();
    const auto seconds = text ? NumberText::readDouble(*text) : std::nullopt;
    if (seconds && *seconds * 1000.0 != 0.0) {
        return *seconds * 1000.0;
    }
    return getVideoDurationFromNillInfoMessage(nilInfoLog);
}

VideoCodecType VideoInfoParser::codec(const ProbeDocument &report) const
{
    const auto name = ProbeDocument::text(report.firstStream("video"), "codec_name");
    return name ? m_codecTranslator.stringToEnum(*name) : VideoCodecType::COPY;
}

ResolutionModel VideoInfoParser::resolution(const ProbeDocument &report) const
{
    const auto *stream = report.firstStream("video");
    const Pixels width = pixels(stream, "width");
    const Pixels height = pixels(stream, "height");
    if (width.failed || height.failed) {
        return ResolutionModel(kWidthWhenAbsent, kHeightWhenAbsent);
    }
    return ResolutionModel(width.value.value_or(kWidthWhenAbsent),
                           height.value.value_or(kHeightWhenAbsent));
}

float VideoInfoParser::frameRate(const ProbeDocument &report) const
{
    const std::string text = videoText(report, "avg_frame_rate");
    const auto slash = text.find('/');
    if (slash == std::string::npos) {
        return kFrameRateWhenAbsent;
    }
    const auto numerator = NumberText::readInt(std::string_view(text).substr(0, slash));
    const auto denominator = NumberText::readInt(std::string_view(text).substr(slash + 1));
    if (!numerator || !denominator || *denominator == 0) {
        return kFrameRateWhenAbsent;
    }
    // Two decimals, truncated: 30000/1001 gives 29.97.
    const float rate = static_cast<float>(*numerator) / static_cast<float>(*denominator);
    return std::trunc(rate * 100.0f) / 100.0f;
}

VideoRotationType VideoInfoParser::rotation(const ProbeDocument &report) const
{
    const auto *value = report.firstMember("rotation");
    if (!value || !value->is_number()) {
        return VideoRotationType::NONE;
    }
    const std::string printed = value->dump();
    return m_rotationTranslator.stringToEnum(printed.substr(0, printed.find('.')));
}

DisplayMatrixType VideoInfoParser::displayMatrix(const ProbeDocument &report) const
{
    const auto *value = report.firstNumberMember("rotation");
    if (!value || (value->is_number_integer() && !fitsInt(*value))) {
        return DisplayMatrixType::NONE;
    }
    return m_displayMatrixTranslator.intToEnum(static_cast<int>(value->get<double>()));
}

std::string VideoInfoParser::videoText(const ProbeDocument &report, const std::string &key) const
{
    return ProbeDocument::text(report.firstStream("video"), key).value_or("");
}
