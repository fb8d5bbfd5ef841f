// Parsing of ffprobe reports of files made at test time: a 300 KB tag and a
// file name with a quote and a backslash.
#include "probe/AudioInfoParser.h"
#include "probe/VideoInfoParser.h"

#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

TEST(ProbeRealFiles, ThreeHundredKilobyteTag)
{
    TarnwickTest::TempFolder folder;
    TarnwickTest::TestMedia media(folder.path());
    const auto source = media.mp4WithSound("source.mp4", 1.0, "160x120");

    // One argument is limited to 128 KiB: the tags go through a metadata file.
    const std::string longText(300 * 1024, 'x');
    const auto metadata = folder.file("tags.txt");
    std::ofstream(metadata) << ";FFMETADATA1\ntitle=" << longText
                            << "\n[STREAM]\ncomment=" << longText << "\n";
    const auto tagged =
        media.generate({"-i", source.string(), "-i", metadata.string(), "-map_metadata", "1",
                        "-map_metadata:s:0", "1:s:0", "-c", "copy"},
                       "tagged.mkv");
    const std::string report = TarnwickTest::TestMedia::probeJson(tagged);
    ASSERT_GT(report.size(), 300u * 1024);

    VideoFileInfoModel video = VideoInfoParser().getVideoFileInfoModel(report, "", "", "");
    EXPECT_EQ(video.getFilePath().getInputPath(), tagged.string());
    EXPECT_EQ(video.getFormat().getOriginalFormat(), VideoFileFormatType::MKV);
    EXPECT_EQ(video.getCodec().getOriginalCodec(), VideoCodecType::H264);
    EXPECT_EQ(video.getResolution().getOriginalResolution().getWidth(), 160);
    EXPECT_GT(video.getFileDuration(), 900.0);

    AudioFileInfoModel audio = AudioInfoParser().getAudioFileInfoModel(report, "", "");
    EXPECT_EQ(audio.getCodec().getOriginalCodec(), AudioCodecType::AAC);
    EXPECT_EQ(audio.getSampleRate().getOriginalSampleRate(), SampleRateType::HZ_44100);
}

TEST(ProbeRealFiles, FileNameWithQuoteAndBackslash)
{
    TarnwickTest::TempFolder folder;
    TarnwickTest::TestMedia media(folder.path());
    const auto tone = media.wavTone("a\"b\\c.wav");
    const std::string report = TarnwickTest::TestMedia::probeJson(tone);

    AudioFileInfoModel model = AudioInfoParser().getAudioFileInfoModel(report, "", "");
    EXPECT_EQ(model.getFilePath().getInputPath(), tone.string());
    EXPECT_EQ(model.getFormat().getOriginalFileFormat(), AudioFileFormatType::WAV);
}
