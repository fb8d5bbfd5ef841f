#include "translators/EncodingLevelTranslator.h"

#include "codes/CodeTable.h"

namespace {

using L = EncodingLevelType;

constexpr TextToCode<L> kNumeric[] = {
    {"20", L::LEVEL_2_0},  {"2.0", L::LEVEL_2_0}, {"2", L::LEVEL_2_0},   {"21", L::LEVEL_2_1},
    {"2.1", L::LEVEL_2_1}, {"22", L::LEVEL_2_2},  {"2.2", L::LEVEL_2_2}, {"3b", L::LEVEL_3B},
    {"30", L::LEVEL_3_0},  {"3.0", L::LEVEL_3_0}, {"3", L::LEVEL_3_0},   {"31", L::LEVEL_3_1},
    {"3.1", L::LEVEL_3_1}, {"32", L::LEVEL_3_2},  {"3.2", L::LEVEL_3_2}, {"4a", L::LEVEL_4A},
    {"40", L::LEVEL_4_0},  {"4.0", L::LEVEL_4_0}, {"4", L::LEVEL_4_0},   {"41", L::LEVEL_4_1},
    {"4.1", L::LEVEL_4_1}, {"42", L::LEVEL_4_2},  {"4.2", L::LEVEL_4_2}, {"50", L::LEVEL_5_0},
    {"5.0", L::LEVEL_5_0}, {"5", L::LEVEL_5_0},   {"51", L::LEVEL_5_1},  {"5.1", L::LEVEL_5_1},
    {"52", L::LEVEL_5_2},  {"5.2", L::LEVEL_5_2}, {"53", L::LEVEL_5_3},  {"5.3", L::LEVEL_5_3},
    {"60", L::LEVEL_6_0},  {"6.0", L::LEVEL_6_0}, {"6", L::LEVEL_6_0},   {"61", L::LEVEL_6_1},
    {"6.1", L::LEVEL_6_1}, {"62", L::LEVEL_6_2},  {"6.2", L::LEVEL_6_2}, {"63", L::LEVEL_6_3},
    {"6.3", L::LEVEL_6_3},
};

constexpr TextToCode<L> kNamed[] = {
    {"Low", L::LOW},
    {"Main", L::MAIN},
    {"High", L::HIGH},
    {"High 1440", L::HIGH_1440},
};

constexpr TextToCode<L> kMpeg2[] = {
    {"10", L::LOW},
    {"8", L::MAIN},
    {"6", L::HIGH_1440},
};

// 3b, 4a, 5.3 and 6.3 are levels no encoder here accepts: they write nothing.
constexpr CodeToText<L> kWritten[] = {
    {L::AUTO, "auto"},     {L::LEVEL_2_0, "2.0"}, {L::LEVEL_2_1, "2.1"}, {L::LEVEL_2_2, "2.2"},
    {L::LEVEL_3_0, "3.0"}, {L::LEVEL_3_1, "3.1"}, {L::LEVEL_3_2, "3.2"}, {L::LEVEL_4_0, "4.0"},
    {L::LEVEL_4_1, "4.1"}, {L::LEVEL_4_2, "4.2"}, {L::LEVEL_5_0, "5.0"}, {L::LEVEL_5_1, "5.1"},
    {L::LEVEL_5_2, "5.2"}, {L::LEVEL_6_0, "6.0"}, {L::LEVEL_6_1, "6.1"}, {L::LEVEL_6_2, "6.2"},
    {L::LOW, "10"},        {L::MAIN, "8"},        {L::HIGH_1440, "6"},   {L::HIGH, "4"},
};

} // namespace

EncodingLevelType EncodingLevelTranslator::stringToEnum(VideoCodecType codec,
                                                        std::string text) const
{
    if (codec == VideoCodecType::MPEG2VIDEO) {
        return CodeTable::find(kMpeg2, text, false, L::HIGH);
    }
    const L numeric = CodeTable::find(kNumeric, text, false, L::AUTO);
    if (numeric != L::AUTO) {
        return numeric;
    }
    return CodeTable::find(kNamed, text, true, L::AUTO);
}

std::string EncodingLevelTranslator::enumToString(EncodingLevelType code) const
{
    return CodeTable::text(kWritten, code);
}
