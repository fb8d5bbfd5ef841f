#pragma once

#include <cstdint>

// Every audio and video setting of the engine is one of these codes. Most
// enumerations keep their codes in a block of their own, so a code alone
// tells which setting it belongs to; never compare codes of two enumerations.

enum class StreamType : std::int32_t { AUDIO = 7550, VIDEO = 7551 };

enum class ProcessModeType : std::int32_t { FAST = 0, CONVERT = 1 };

enum class AudioChannelType : std::int32_t {
    STEREO = 901,
    MONO = 902,
    SIX_CHANNELS = 903,
    EIGHT_CHANNELS = 904,
};

enum class AudioCodecType : std::int32_t {
    COPY = 702,
    AAC = 703,
    AC3 = 704,
    E_AC3 = 705,
    MP3 = 706, // never produced: an MP3 stream is LIBMP3LAME
    MP2 = 707,
    OPUS = 708,
    VORBIS = 709,
    FLAC = 710,
    ALAC = 711,
    WMAV1 = 712,
    WMAV2 = 713,
    LIBMP3LAME = 714,
    LIBVORBIS = 715,
    PCM_S16LE = 716,
};

enum class AudioEncodingType : std::int32_t { BITRATE = 802, QUALITY = 803 };

enum class AudioQualityType : std::int32_t {
    QUALITY_1 = 851,
    QUALITY_2 = 852,
    QUALITY_4 = 853,
    QUALITY_6 = 854,
    QUALITY_7 = 855,
};

enum class AudioFileFormatType : std::int32_t {
    ORIGINAL = 751,
    MP3 = 752,
    WAV = 753,
    AAC = 754,
    FLAC = 755,
    OGG = 756,
    M4A = 757,
    AC3 = 758,
    AMR = 759,
    OPUS = 760,
    M4B = 761,
    MP4 = 762,
};

enum class SampleRateType : std::int32_t {
    HZ_8000 = 1,
    HZ_11025 = 2,
    HZ_12000 = 3,
    HZ_16000 = 4,
    HZ_22050 = 5,
    HZ_24000 = 6,
    HZ_32000 = 7,
    HZ_44100 = 8,
    HZ_48000 = 9,
    HZ_64000 = 10,
    HZ_88200 = 11,
    HZ_96000 = 12,
    HZ_192000 = 13,
};

enum class AudioBitrateType : std::int32_t {
    ORIGINAL = 0,
    KBPS_32 = 1,
    KBPS_48 = 2,
    KBPS_56 = 3,
    KBPS_64 = 4,
    KBPS_80 = 5,
    KBPS_96 = 6,
    KBPS_112 = 7,
    KBPS_128 = 8,
    KBPS_160 = 9,
    KBPS_192 = 10,
    KBPS_224 = 11,
    KBPS_256 = 12,
    KBPS_320 = 13,
    KBPS_448 = 14,
    KBPS_510 = 15,
    KBPS_640 = 16,
};

enum class VideoBitrateType : std::int32_t {
    ORIGINAL = 0,
    KBPS_200 = 1,
    KBPS_300 = 2,
    KBPS_400 = 3,
    KBPS_500 = 4,
    KBPS_800 = 5,
    KBPS_1200 = 6,
    KBPS_1300 = 7,
    KBPS_1500 = 8,
    KBPS_2500 = 9,
    KBPS_5000 = 10,
    KBPS_9000 = 11,
    KBPS_15000 = 12,
    KBPS_30000 = 13,
};

enum class SubtitleCodecType : std::int32_t {
    ORIGINAL = 0,
    DVD_SUBTITLE = 1,
    VOBSUB = 2,
    IDX = 3,
    PGS = 4,
    SUB = 5,
    SUBRIP = 6,
    MOV_TEXT = 7,
    WEBVTT = 8,
    VTT = 9,
    SRT = 10,
    SSA = 11,
    ASS = 12,
    DVBSUB = 13,
    DVDSUB = 14,
};

enum class ColorPrimariesType : std::int32_t {
    AUTO = 0,
    FILM = 1,
    BT709 = 2,
    BT470M = 3,
    BT470BG = 4,
    BT2020 = 5,
    SMPTE170M = 6,
    SMPTE240M = 7,
    SMPTE428 = 8,
    SMPTE431 = 9,
    SMPTE432 = 10,
    JEDEC_P22 = 11,
};

enum class ColorRangeType : std::int32_t { UNSPECIFIED = 651, TV = 652, PC = 653 };

enum class ColorSpaceType : std::int32_t {
    AUTO = 0,
    RGB = 1,
    BT709 = 2,
    FCC = 3,
    BT470BG = 4,
    SMPTE170M = 5,
    SMPTE240M = 6,
    YCGCO = 7,
    BT2020NC = 8,
    BT2020C = 9,
    SMPTE2085 = 10,
    CHROMA_DERIVED_NC = 11,
    CHROMA_DERIVED_C = 12,
    ICTCP = 13,
};

enum class ColorTRCType : std::int32_t {
    AUTO = 0,
    GAMMA22 = 1,
    GAMMA28 = 2,
    SMPTE170M = 3,
    SMPTE240M = 4,
    SMPTE2084 = 5,
    SMPTE428 = 6,
    LINEAR = 7,
    LOG = 8,
    LOG_SQRT = 9,
    IEC61966_2_4 = 10,
    IEC61966_2_1 = 11,
    BT1361 = 12,
    BT709 = 13,
    BT470M = 14,
    BT470BG = 15,
    BT2020_10 = 16,
    BT2020_12 = 17,
    ARIB_STD_B67 = 18,
};

// Rotation stored in a stream's display matrix.
enum class DisplayMatrixType : std::int32_t {
    NONE = 0,
    ROTATE_90 = 1,
    ROTATE_MINUS_90 = 2,
    ROTATE_180 = 3,
    ROTATE_MINUS_180 = 4,
    ROTATE_270 = 5,
    ROTATE_MINUS_270 = 6,
};

enum class EncodingLevelType : std::int32_t {
    AUTO = 1001,
    LEVEL_2_0 = 1002,
    LEVEL_2_1 = 1003,
    LEVEL_2_2 = 1004,
    LEVEL_3B = 1005, // no encoder here knows it: never written
    LEVEL_3_0 = 1006,
    LEVEL_3_1 = 1007,
    LEVEL_3_2 = 1008,
    LEVEL_4A = 1009, // no encoder here knows it: never written
    LEVEL_4_0 = 1010,
    LEVEL_4_1 = 1011,
    LEVEL_4_2 = 1012,
    LEVEL_5_0 = 1013,
    LEVEL_5_1 = 1014,
    LEVEL_5_2 = 1015,
    LEVEL_5_3 = 1016, // no encoder here knows it: never written
    LEVEL_6_0 = 1017,
    LEVEL_6_1 = 1018,
    LEVEL_6_2 = 1019,
    LEVEL_6_3 = 1020, // no encoder here knows it: never written
    LOW = 1021,       // MPEG-2 levels
    MAIN = 1022,
    HIGH_1440 = 1023,
    HIGH = 1024,
};

enum class EncodingProfileType : std::int32_t {
    AUTO = 601,
    SIMPLE = 602,
    SIMPLE_SCALABLE = 603,
    ADVANCED = 604, // no encoder here offers it: never written
    BASELINE = 605,
    MAIN = 606,
    UNUSED_607 = 607, // never produced
    MAIN10 = 608,
    MAIN422_10 = 609,
    MAIN444_10 = 610,
    MAIN_STILL_PICTURE = 611,
    PROFILE_422P = 612,
    HIGH = 613,
    HIGH10 = 614,
    HIGH422 = 615,
    HIGH444P = 616,
    HIGH1440 = 617, // no encoder here offers it: never written
    PROFILE_0 = 618,
    PROFILE_1 = 619,
    PROFILE_2 = 620,
    PROFILE_3 = 621,
};

enum class VideoFlipType : std::int32_t { NO_FLIP = 401, HFLIP = 402, VFLIP = 403 };

enum class FrameRateType : std::int32_t {
    ORIGINAL = 551,
    CUSTOM = 552,
    FPS_5 = 553,
    FPS_7 = 554,
    FPS_12 = 555,
    FPS_15 = 556,
    FPS_23_98 = 557,
    FPS_24 = 558,
    FPS_25 = 559,
    FPS_29_75 = 560,
    FPS_29_97 = 561,
    FPS_30 = 562,
    FPS_40 = 563,
    FPS_50 = 564,
    FPS_60 = 565,
    FPS_72 = 566,
    FPS_120 = 567,
    FPS_240 = 568,
    FPS_300 = 569,
};

enum class PixelFormatType : std::int32_t {
    AUTO = 0,
    GBRP = 1,
    GBRP10LE = 2,
    GBRP12LE = 3,
    GRAY = 4,
    GRAY10LE = 5,
    GRAY12LE = 6,
    NV12 = 7,
    NV16 = 8,
    NV20LE = 9,
    NV21 = 10,
    YUV400P = 11,
    YUVA420P = 12,
    YUV420P = 13,
    YUV420P10LE = 14,
    YUV420P12LE = 15,
    YUV422P = 16,
    YUV422P10LE = 17,
    YUV422P12LE = 18,
    YUV444P = 19,
    YUV444P10LE = 20,
    YUV444P12LE = 21,
    YUVJ420P = 22,
    YUVJ422P = 23,
    YUVJ444P = 24,
};

enum class VideoQualityType : std::int32_t {
    AUTO = 350,
    QUALITY_8 = 351,
    QUALITY_6 = 352,
    QUALITY_4 = 353,
    QUALITY_3 = 354,
    QUALITY_2 = 355,
};

// Output height steps.
enum class ResolutionType : std::int32_t {
    ORIGINAL = 1200,
    CUSTOM = 1201,
    P24 = 1202,
    P36 = 1203,
    P48 = 1204,
    P72 = 1205,
    P90 = 1206,
    P120 = 1207,
    P144 = 1208,
    P240 = 1209,
    P320 = 1210,
    P360 = 1211,
    P480 = 1212,
    P576 = 1213,
    P640 = 1214,
    P720 = 1215,
    P1080 = 1216,
    P1440 = 1217,
    P2160 = 1218,
    P4320 = 1219,
};

enum class VideoRotationType : std::int32_t {
    NONE = 251,
    ROTATE_90 = 252,
    ROTATE_MINUS_90 = 253,
    ROTATE_180 = 254,
    ROTATE_MINUS_180 = 255,
    ROTATE_270 = 256,
    ROTATE_MINUS_270 = 257,
};

enum class VideoCodecType : std::int32_t {
    COPY = 152,
    H264 = 153,
    H265 = 154,
    AV1 = 155,
    VP9 = 156,
    VP8 = 157,
    VP6 = 158,
    MPEG4 = 159,
    MPEG2VIDEO = 160,
    MPEG1VIDEO = 161,
    DIVX = 162,
    XVID = 163,
    FLV1 = 164,
    WMV1 = 165,
    WMV2 = 166,
    MJPEG = 167,
};

// Encoder used when compressing.
enum class VideoEncodingType : std::int32_t { X264 = 301, X265 = 302 };

// Encoder speed presets; there is no code 452.
enum class PresetType : std::int32_t {
    VERY_SLOW = 451,
    SLOW = 552,
    FAST = 453,
    VERY_FAST = 454,
    ULTRA_FAST = 455,
};

enum class VideoFileFormatType : std::int32_t {
    MP4 = 101,
    MOV = 102,
    MKV = 103,
    AVI = 104,
    FLV = 105,
    WMV = 106,
    WEBM = 107,
    THREE_GP = 108,
    THREE_GPP = 109,
    M4V = 110,
    F4V = 111,
    MPG = 112,
    MPEG = 113,
    MTS = 114,
    TS = 115,
    VOB = 116,
    MOD = 117,
};
