#include "arguments/CommandBuilder.h"
#include "arguments/Merger.h"
#include "arguments/Splitter.h"
#include "EngineSamples.h"
#include "probe/FileInfoFetcher.h"

#include <gtest/gtest.h>

using Args = std::vector<std::string>;

namespace {

// A record ready for re-encoding to mp3 with compression by bitrate.
AudioFileInfoModel convertingModel()
{
    AudioFileInfoModel model = EngineSamples::audioModel("/in/song.m4a", "/out/song.m4a");
    model.getAudioProcessMode().setSelectedProcessMode(ProcessModeType::CONVERT);
    model.getFormat().setSelectedFileFormat(AudioFileFormatType::MP3);
    model.getAudioCompression().setCompressionStatus(true);
    model.getAudioCompression().setAudioEncodingType(AudioEncodingType::BITRATE);
    model.getAudioCompression().setAudioQualityType(AudioQualityType::QUALITY_4);
    model.getBitrate().setSelectedBitrate(128);
    model.getChannel().setSelectedChannel(AudioChannelType::STEREO);
    return model;
}

} // namespace

TEST(ConversionArguments, ProbeLists)
{
    const FileInfoFetcher fetcher;
    EXPECT_EQ(fetcher.getFileInfoFetchCommand("/media/my song.mp3"),
              (Args{"-v", "error", "-show_format", "-show_streams", "-print_format", "json",
                    "/media/my song.mp3"}));
    EXPECT_EQ(fetcher.getFileInfoFetchCommandForNilData("/media/my song.mp3"),
              (Args{"-i", "/media/my song.mp3", "-c", "copy", "-f", "null", "/dev/null"}));
    // A relative name is never read as an option or a protocol.
    EXPECT_EQ(fetcher.getFileInfoFetchCommand("-y.mp3").back(), "./-y.mp3");
    EXPECT_EQ(fetcher.getFileInfoFetchCommandForNilData("http:x.mp3")[1], "./http:x.mp3");
}

TEST(ConversionArguments, AudioConversion)
{
    const CommandBuilder builder;
    AudioFileInfoModel model = convertingModel();
    EXPECT_EQ(builder.build(model),
              (Args{"-y", "-hide_banner", "-i", "/in/song.m4a", "-acodec", "libmp3lame", "-ac", "2",
                    "-b:a", "128k", "-q:a", "4", "/out/song.mp3"}));
    EXPECT_EQ(model.getFilePath().getOutputPath(), "/out/song.m4a");

    model.getAudioCompression().setAudioEncodingType(AudioEncodingType::QUALITY);
    EXPECT_EQ(builder.build(model), (Args{"-y", "-hide_banner", "-i", "/in/song.m4a", "-acodec",
                                          "libmp3lame", "-ac", "2", "-q:a", "4", "/out/song.mp3"}));

    model = convertingModel();
    model.getAudioCompression().setCompressionStatus(false);
    model.getCodec().setSelectedCodec(AudioCodecType::AAC);
    model.getFormat().setSelectedFileFormat(AudioFileFormatType::M4A);
    EXPECT_EQ(builder.build(model), (Args{"-y", "-hide_banner", "-i", "/in/song.m4a", "-acodec",
                                          "aac", "-ac", "2", "-b:a", "128k", "/out/song.m4a"}));

    model.getCodec().setSelectedCodec(AudioCodecType::COPY);
    model.getCodec().setOriginalCodec(AudioCodecType::FLAC);
    model.getSampleRate().setSelectedSampleRate(SampleRateType::HZ_48000);
    model.getAudioVolume().setAudioVolume(0.5f);
    model.getDisableVideo().setVideoDisabled(true);
    EXPECT_EQ(
        builder.build(model),
        (Args{"-y", "-hide_banner", "-i", "/in/song.m4a", "-vn", "-acodec", "flac", "-ac", "2",
              "-ar", "48000", "-b:a", "128k", "-filter:a", "volume=0.500000", "/out/song.m4a"}));

    model.getSampleRate().setSelectedSampleRate(static_cast<SampleRateType>(0));
    model.getAudioVolume().setAudioVolume(1.5f);
    EXPECT_EQ(builder.build(model),
              (Args{"-y", "-hide_banner", "-i", "/in/song.m4a", "-vn", "-acodec", "flac", "-ac",
                    "2", "-b:a", "128k", "-filter:a", "volume=1.500000", "/out/song.m4a"}));

    model.getAudioProcessMode().setSelectedProcessMode(ProcessModeType::FAST);
    EXPECT_EQ(builder.build(model), (Args{"-y", "-hide_banner", "-i", "/in/song.m4a", "-acodec",
                                          "copy", "/out/song.m4a"}));

    model.getFormat().setSelectedFileFormat(AudioFileFormatType::ORIGINAL);
    EXPECT_EQ(builder.build(model).back(), "/out/song.original");
}

TEST(ConversionArguments, ReplaceExtensionChangesOnlyTheFileName)
{
    const CommandBuilder builder;
    const struct
    {
        std::string path;
        std::string extension;
        std::string expected;
    } cases[] = {
        {"/a/b/song.m4a", "mp3", "/a/b/song.mp3"},
        {"/a/b.d/song", ".mp3", "/a/b.d/song.mp3"},
        {"/a/b.d/song.x.wav", "mp3", "/a/b.d/song.x.mp3"},
        {"song", "wav", "song.wav"},
        {"song.m4a", "", "song."},
        {"", "mp3", ".mp3"},
        {"/a/.hidden", "mp3", "/a/.mp3"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(builder.replaceExtension(c.path, c.extension), c.expected) << c.path;
    }
}

TEST(ConversionArguments, WholeFileConversion)
{
    const CommandBuilder builder;
    FileInfoModel model = EngineSamples::fileInfoModel();
    model.getVideoInfoModel().getFormat().setSelectedFormat(VideoFileFormatType::MKV);
    EXPECT_EQ(builder.build(model), (Args{"-y", "-hide_banner", "-i", "/media/input.mp4", "-vcodec",
                                          "copy", "-acodec", "copy", "/media/output.mkv"}));

    model.getVideoInfoModel().getVideoProcessMode().setSelectedProcessMode(
        ProcessModeType::CONVERT);
    model.getAudioInfoModel().getAudioProcessMode().setSelectedProcessMode(
        ProcessModeType::CONVERT);
    EXPECT_EQ(builder.build(model), (Args{"-y", "-hide_banner", "-i", "/media/input.mp4", "-vcodec",
                                          "libx264", "-b:v", "2500k", "-acodec", "libmp3lame",
                                          "-ac", "2", "-b:a", "128k", "/media/output.mkv"}));
}

TEST(ConversionArguments, Extraction)
{
    const Splitter splitter;
    AudioFileInfoModel model = EngineSamples::audioModel("/media/input.mp4", "/out/a.wav");
    model.getAudioProcessMode().setSelectedProcessMode(ProcessModeType::CONVERT);
    model.getFormat().setSelectedFileFormat(AudioFileFormatType::WAV);
    model.getCodec().setSelectedCodec(AudioCodecType::PCM_S16LE);
    EXPECT_EQ(splitter.getAudioExtractionCommand("/media/input.mp4", "/out/a.wav", model),
              (Args{"-y", "-hide_banner", "-i", "/media/input.mp4", "-vn", "-c:a", "pcm_s16le",
                    "-f", "wav", "/out/a.wav"}));

    model.getFormat().setSelectedFileFormat(AudioFileFormatType::MP3);
    model.getCodec().setSelectedCodec(AudioCodecType::LIBMP3LAME);
    model.getBitrate().setSelectedBitrate(192);
    EXPECT_EQ(splitter.getAudioExtractionCommand("/media/input.mp4", "/out/a.mp3", model),
              (Args{"-y", "-hide_banner", "-i", "/media/input.mp4", "-vn", "-c:a", "libmp3lame",
                    "-b:a", "192k", "/out/a.mp3"}));

    model.getAudioProcessMode().setSelectedProcessMode(ProcessModeType::FAST);
    EXPECT_EQ(splitter.getAudioExtractionCommand("/media/input.mp4", "/out/a.m4a", model),
              (Args{"-y", "-hide_banner", "-i", "/media/input.mp4", "-vn", "-c:a", "copy",
                    "/out/a.m4a"}));
}

TEST(ConversionArguments, MergeContainerOption)
{
    const Merger merger;
    const struct
    {
        VideoFileFormatType format;
        VideoCodecType codec;
        bool mp4;
    } cases[] = {
        {VideoFileFormatType::MOV, VideoCodecType::H264, false},
        {VideoFileFormatType::MP4, VideoCodecType::H264, true},
        {VideoFileFormatType::THREE_GP, VideoCodecType::H264, true},
        {VideoFileFormatType::M4V, VideoCodecType::H264, true},
        {VideoFileFormatType::F4V, VideoCodecType::H264, true},
        {VideoFileFormatType::FLV, VideoCodecType::FLV1, false},
        {VideoFileFormatType::FLV, VideoCodecType::H264, true},
        {VideoFileFormatType::MKV, VideoCodecType::H264, false},
    };
    for (const auto &c : cases) {
        Args list;
        merger.buildContainerCommand(list, c.format, c.codec);
        EXPECT_EQ(list, c.mp4 ? (Args{"-f", "mp4"}) : Args{}) << static_cast<int>(c.format);
    }

    FileInfoModel model = EngineSamples::fileInfoModel();
    model.getVideoInfoModel().getFormat().setSelectedFormat(VideoFileFormatType::MOV);
    EXPECT_EQ(merger.getAudioVideoMergeCommand("/media/input.mp4", "/media/vocals.mp3",
                                               "/out/merged.mov", model),
              (Args{"-y", "-hide_banner", "-i", "/media/input.mp4", "-i", "/media/vocals.mp3",
                    "-map", "0:v:0?", "-map", "1:a:0?", "-acodec", "copy", "-vcodec", "copy",
                    "/out/merged.mov"}));
}
