#include "FFmpegLogParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace Tarnwick {

namespace {

std::vector<std::string_view> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::optional<std::string_view> firstWordAfter(std::string_view text, std::string_view marker)
{
    const size_t at = text.find(marker);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    for (std::string_view piece : split(text.substr(at + marker.size()), " ")) {
        if (!piece.empty()) {
            return piece;
        }
    }
    return std::nullopt;
}

// A whole decimal number with an optional sign, or 0 for anything else.
int64_t wholeNumberOrZero(std::string_view text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return 0;
        }
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return value;
}

double fractionMilliseconds(std::string_view digits)
{
    return static_cast<double>(wholeNumberOrZero(digits)) * 1000.0 /
           std::pow(10.0, static_cast<double>(digits.size()));
}

} // namespace

float FFmpegLogParser::milliseconds(std::string_view time)
{
    std::string compact;
    for (char c : time) {
        if (c != ' ') {
            compact.push_back(c);
        }
    }
    const std::vector<std::string_view> fields = split(compact, ":");
    if (fields.size() < 3) {
        return -1.0F;
    }
    const int64_t hours = wholeNumberOrZero(fields[0]);
    const int64_t minutes = wholeNumberOrZero(fields[1]);
    const std::vector<std::string_view> secondParts = split(fields[2], ".");
    const int64_t seconds = wholeNumberOrZero(secondParts[0]);
    const double fraction = secondParts.size() > 1 ? fractionMilliseconds(secondParts[1]) : 0.0;
    const auto whole = static_cast<float>(hours * 3600000 + minutes * 60000 + seconds * 1000);
    return static_cast<float>(fraction) + whole;
}

std::optional<int64_t> FFmpegLogParser::durationMilliseconds(std::string_view log)
{
    const std::optional<std::string_view> field = firstWordAfter(log, "Duration:");
    if (!field) {
        return std::nullopt;
    }
    const float value = milliseconds(*field);
    constexpr auto limit = static_cast<float>(std::numeric_limits<int64_t>::max());
    if (!std::isfinite(value) || value >= limit || value < -limit) {
        return std::nullopt;
    }
    return static_cast<int64_t>(value);
}

std::optional<std::string>
FFmpegLogParser::progressPercent(std::optional<int32_t> returnCode,
                                 const std::optional<std::string> &message,
                                 int64_t inputFileDuration)
{
    if (!returnCode || !message) {
        return std::nullopt;
    }
    const std::string joined = std::to_string(*returnCode) + "~~" + *message;
    const std::vector<std::string_view> pieces = split(joined, "~~");
    if (pieces.size() < 2) {
        return std::nullopt;
    }
    const std::optional<std::string_view> stamp = firstWordAfter(pieces[1], "time=");
    if (!stamp) {
        return std::nullopt;
    }
    float percent = milliseconds(*stamp) / static_cast<float>(inputFileDuration) * 100.0F;
    if (std::isnan(percent) || percent > 100.0F) {
        percent = 100.0F;
    }
    if (percent < 0.0F) {
        percent = 0.0F;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, percent);
    return std::string(buffer, result.ptr);
}

} // namespace Tarnwick
