#include "translators/EncodingProfileTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr TextToCode<EncodingProfileType> kAccepted[] = {
    {"Simple", EncodingProfileType::SIMPLE},
    {"Simple Profile", EncodingProfileType::SIMPLE},
    {"Simple Scalable", EncodingProfileType::SIMPLE_SCALABLE},
    {"Simple Scalable Profile", EncodingProfileType::SIMPLE_SCALABLE},
    {"Advance", EncodingProfileType::ADVANCED},
    {"Constrained Baseline", EncodingProfileType::BASELINE},
    {"Baseline", EncodingProfileType::BASELINE},
    {"Main", EncodingProfileType::MAIN},
    {"Main 10", EncodingProfileType::MAIN10},
    {"Main 422", EncodingProfileType::MAIN422_10},
    {"Main 444", EncodingProfileType::MAIN444_10},
    {"422", EncodingProfileType::PROFILE_422P},
    {"High", EncodingProfileType::HIGH},
    {"High 10", EncodingProfileType::HIGH},
    {"High 422p", EncodingProfileType::HIGH422},
    {"High 4:2:2", EncodingProfileType::HIGH422},
    {"High 4:2:2 Predictive", EncodingProfileType::HIGH422},
    {"High 444p", EncodingProfileType::HIGH444P},
    {"High 4:4:4", EncodingProfileType::HIGH444P},
    {"High 4:4:4 Predictive", EncodingProfileType::HIGH444P},
    {"High 1440", EncodingProfileType::HIGH1440},
    {"0", EncodingProfileType::PROFILE_0},
    {"Profile 0", EncodingProfileType::PROFILE_0},
    {"1", EncodingProfileType::PROFILE_1},
    {"Profile 1", EncodingProfileType::PROFILE_1},
    {"2", EncodingProfileType::PROFILE_2},
    {"Profile 2", EncodingProfileType::PROFILE_2},
    {"3", EncodingProfileType::PROFILE_3},
    {"Profile 3", EncodingProfileType::PROFILE_3},
};

constexpr CodeToText<EncodingProfileType> kWritten[] = {
    {EncodingProfileType::AUTO, "auto"},
    {EncodingProfileType::SIMPLE, "simple"},
    {EncodingProfileType::SIMPLE_SCALABLE, "ss"},
    {EncodingProfileType::BASELINE, "baseline"},
    {EncodingProfileType::MAIN, "main"},
    {EncodingProfileType::MAIN10, "main10"},
    {EncodingProfileType::MAIN422_10, "main422-10"},
    {EncodingProfileType::MAIN444_10, "main444-10"},
    {EncodingProfileType::MAIN_STILL_PICTURE, "mainstillpicture"},
    {EncodingProfileType::PROFILE_422P, "422"},
    {EncodingProfileType::HIGH, "high"},
    {EncodingProfileType::HIGH10, "high10"},
    {EncodingProfileType::HIGH422, "high422"},
    {EncodingProfileType::HIGH444P, "high444"},
    {EncodingProfileType::PROFILE_0, "0"},
    {EncodingProfileType::PROFILE_1, "1"},
    {EncodingProfileType::PROFILE_2, "2"},
    {EncodingProfileType::PROFILE_3, "3"},
};

} // namespace

EncodingProfileType EncodingProfileTranslator::stringToEnum(std::string text) const
{
    return CodeTable::find(kAccepted, text, false, EncodingProfileType::AUTO);
}

std::string EncodingProfileTranslator::enumToString(EncodingProfileType code) const
{
    return CodeTable::text(kWritten, code);
}
