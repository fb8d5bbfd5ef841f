#pragma once

#include <string>

// Comparisons and number text shared by the translators and the builders.
class Utils
{
public:
    // With ignoreCase both texts are lower-cased first; otherwise byte for byte.
    static bool compare(const std::string &first, const std::string &second, bool ignoreCase);
    static bool compare(int first, int second);
    static bool compare(float first, float second);
    static bool compare(double first, double second);
    // True when the two differ by less than the tolerance.
    static bool compare(double first, double second, float tolerance);

    // Fixed-point text with two digits after the point, rounded ("29.97",
    // "30.00"), independent of the process locale.
    static std::string toStringWithTwoDecimalPoints(double value);
    // The same with six digits after the point ("1.500000").
    static std::string toStringWithSixDecimalPoints(double value);
};
