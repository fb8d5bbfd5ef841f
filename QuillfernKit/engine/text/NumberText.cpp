#include "text/NumberText.h"

#include <cctype>
#include <charconv>
#include <system_error>

namespace {

std::string_view numberStart(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) {
        ++start;
    }
    text.remove_prefix(start);
    // from_chars takes a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+' &&
        !(text.size() > 1 && (text[1] == '-' || text[1] == '+'))) {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

std::optional<double> NumberText::readDouble(std::string_view text)
{
    text = numberStart(text);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> NumberText::readInt(std::string_view text)
{
    text = numberStart(text);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}
