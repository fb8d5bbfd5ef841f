#include "FFmpegLogParser.h"

#include <gtest/gtest.h>

using Tarnwick::FFmpegLogParser;

TEST(FFmpegLogParser, MillisecondsFromTimeStamps)
{
    struct Case
    {
        const char *stamp;
        float expected;
    };
    const Case cases[] = {
        {"00:03:25.43", 205430.0F},
        {"00:03:25.5", 205500.0F},
        {"00:00:00.125", 125.0F},
        {"00:03:25", 205000.0F},
        {"00:03:25.43,", 205000.0F},     // the fraction "43," is not a number
        {" 00 : 01 : 02.50 ", 62500.0F}, // spaces are removed first
        {"01:02", -1.0F},
        {"N/A", -1.0F},
        {"", -1.0F},
        {"1:2:3:4", 3723000.0F},
        {"1:2:3.4.9", 3723400.0F}, // parts after the second of the seconds field are ignored
        {"x:2:3", 123000.0F},      // a field that is not a number counts as 0
        {"+1:00:00", 3600000.0F},
    };
    for (const Case &c : cases) {
        EXPECT_FLOAT_EQ(FFmpegLogParser::milliseconds(c.stamp), c.expected) << c.stamp;
    }
}

TEST(FFmpegLogParser, DurationFromLog)
{
    struct Case
    {
        const char *log;
        std::optional<int64_t> expected;
    };
    const Case cases[] = {
        {"  Duration: 00:03:25.43 start: 0.000000", 205430},
        {"  Duration: 00:03:25.43, start: 0.000000, bitrate: 128 kb/s", 205000},
        {"Duration: N/A, bitrate: N/A", -1},
        {"Duration:    ", std::nullopt},
        {"duration: 00:00:01.00", std::nullopt}, // case-sensitive
        {"no duration here", std::nullopt},
        {"Duration: 00:00:01.00 then Duration: 00:00:09.00", 1000}, // the first one counts
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FFmpegLogParser::durationMilliseconds(c.log), c.expected) << c.log;
    }
}

TEST(FFmpegLogParser, ProgressPercent)
{
    struct Case
    {
        std::optional<int32_t> returnCode;
        std::optional<std::string> message;
        int64_t duration;
        std::optional<std::string> expected;
    };
    const std::string stats = "size=  1408kB time=00:01:02.50 bitrate= 192.2kbits/s speed=98x";
    const Case cases[] = {
        {-1, stats, 125000, "50"},
        {-1, "time=00:00:05.00", -1, "0"},        // duration N/A
        {-1, "time=00:00:00.00", 0, "100"},       // 0 over 0 is not a number
        {-1, "time=00:00:03.00", 0, "100"},       // infinity clamps to 100
        {-1, "time=01:02 speed=1x", 125000, "0"}, // two fields read as -1
        {-1, "time=00:10:00.00", 125000, "100"},  // above 100
        {-1, "time=00:00:10.625", 85000, "12.5"},
        {-1, "time=N/A bitrate=N/A", 125000, "0"},
        {-1, "frame=1 fps=0.0 q=0.0 size=0kB", 125000, std::nullopt},
        {-1, "time=", 125000, std::nullopt},
        {std::nullopt, stats, 125000, std::nullopt},
        {-1, std::nullopt, 125000, std::nullopt},
        {-1, "before~~time=00:01:02.50", 125000, std::nullopt}, // cut at the first "~~"
        {0, "time=00:01:02.50~~ignored", 125000, "50"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FFmpegLogParser::progressPercent(c.returnCode, c.message, c.duration), c.expected)
            << c.message.value_or("<none>") << " / " << c.duration;
    }
}
