#include "text/Utils.h"

#include "text/Transform.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

std::string fixed(double value, int decimals)
{
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) {
        return {};
    }
    return std::string(buffer, result.ptr);
}

} // namespace

bool Utils::compare(const std::string &first, const std::string &second, bool ignoreCase)
{
    if (ignoreCase) {
        return Transform::toLower(first) == Transform::toLower(second);
    }
    return first == second;
}

bool Utils::compare(int first, int second)
{
    return first == second;
}

bool Utils::compare(float first, float second)
{
    return first == second;
}

bool Utils::compare(double first, double second)
{
    return first == second;
}

bool Utils::compare(double first, double second, float tolerance)
{
    return std::fabs(first - second) < tolerance;
}

std::string Utils::toStringWithTwoDecimalPoints(double value)
{
    return fixed(value, 2);
}

std::string Utils::toStringWithSixDecimalPoints(double value)
{
    return fixed(value, 6);
}
