#include "FFmpegWorkerService.h"

#include <gtest/gtest.h>

using Tarnwick::FFmpegWorkerService;

TEST(FFmpegWorkerServiceLog, DurationSplitOverTwoMessages)
{
    FFmpegWorkerService service;
    service.ffmpegLogReceived(-1, std::string("  Duration: "));
    service.ffmpegLogReceived(-1, std::string("00:03:25.43"));
    EXPECT_EQ(service.inputFileDuration(), 205430);
    EXPECT_EQ(service.lastLoggedMessage(), "00:03:25.43");
}

TEST(FFmpegWorkerServiceLog, DurationInOneMessage)
{
    FFmpegWorkerService withBlank;
    withBlank.ffmpegLogReceived(-1, std::string("  Duration: 00:03:25.43 start: 0"));
    EXPECT_EQ(withBlank.inputFileDuration(), 205430);

    FFmpegWorkerService withComma;
    withComma.ffmpegLogReceived(-1, std::string("  Duration: 00:03:25.43, start: 0"));
    EXPECT_EQ(withComma.inputFileDuration(), 205000);
}

TEST(FFmpegWorkerServiceLog, NotAvailableDurationGivesZeroProgress)
{
    FFmpegWorkerService service;
    service.ffmpegLogReceived(-1, std::string("  Duration: N/A, bitrate: N/A"));
    EXPECT_EQ(service.inputFileDuration(), -1);
    service.ffmpegLogReceived(-1, std::string("size=1kB time=00:00:05.00 bitrate=1kbits/s"));
    EXPECT_EQ(service.getProgress(), 0.0);
}

TEST(FFmpegWorkerServiceLog, ProgressCarriesOverUntilTheNextTimeStamp)
{
    FFmpegWorkerService service;
    service.ffmpegLogReceived(-1, std::string("  Duration: 00:02:05.00 start: 0"));
    service.ffmpegLogReceived(-1, std::string("size=1kB time=00:01:02.50 bitrate=1kbits/s"));
    EXPECT_EQ(service.getProgress(), 50.0);

    // A new run: its banner lines leave the last percentage in place.
    service.ffmpegLogReceived(-1, std::string("Input #0, wav, from 'next.wav':"));
    service.ffmpegLogReceived(-1, std::string("  Duration: 00:00:10.00 start: 0"));
    EXPECT_EQ(service.getProgress(), 50.0);
    EXPECT_EQ(service.inputFileDuration(), 10000);
    service.ffmpegLogReceived(-1, std::string("size=1kB time=00:00:02.50 bitrate=1kbits/s"));
    EXPECT_EQ(service.getProgress(), 25.0);
}

TEST(FFmpegWorkerServiceLog, AbsentMessageLeavesEverythingAlone)
{
    FFmpegWorkerService service;
    service.ffmpegLogReceived(-1, std::string("  Duration: 00:00:10.00 start: 0"));
    service.ffmpegLogReceived(-1, std::string("time=00:00:05.00"));
    service.ffmpegLogReceived(-1, std::nullopt);
    EXPECT_EQ(service.getProgress(), 50.0);
    EXPECT_EQ(service.lastLoggedMessage(), "time=00:00:05.00");
}

TEST(FFmpegWorkerServiceLog, ProcessCountIsKeptInSettings)
{
    FFmpegWorkerService service;
    EXPECT_EQ(service.processCount(), 0);
    service.setProcessCount(4);
    EXPECT_EQ(FFmpegWorkerService().processCount(), 4);
}
