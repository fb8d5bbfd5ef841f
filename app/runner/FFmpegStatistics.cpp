#include "FFmpegStatistics.h"

#include "FFmpegLogParser.h"

#include <charconv>

namespace Tarnwick {

namespace {

std::string_view valueOf(std::string_view line, std::string_view key)
{
    size_t at = line.find(key);
    if (at == std::string_view::npos) {
        return {};
    }
    at += key.size();
    while (at < line.size() && line[at] == ' ') {
        ++at;
    }
    const size_t end = line.find(' ', at);
    return line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
}

template <typename Number> Number leadingNumber(std::string_view text)
{
    Number value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

bool FFmpegStatistics::isStatisticsLine(std::string_view line)
{
    return line.find("time=") != std::string_view::npos &&
           (line.find("size=") != std::string_view::npos ||
            line.find("frame=") != std::string_view::npos);
}

FFmpegStatistics FFmpegStatistics::fromLine(std::string_view line)
{
    FFmpegStatistics statistics;
    statistics.timeMilliseconds = FFmpegLogParser::milliseconds(valueOf(line, "time="));
    statistics.sizeKiloBytes = leadingNumber<int64_t>(valueOf(line, "size="));
    statistics.bitrateKbits = leadingNumber<double>(valueOf(line, "bitrate="));
    statistics.speed = leadingNumber<double>(valueOf(line, "speed="));
    return statistics;
}

} // namespace Tarnwick
