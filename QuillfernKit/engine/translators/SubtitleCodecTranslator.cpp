#include "translators/SubtitleCodecTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr TextToCode<SubtitleCodecType> kAccepted[] = {
    {"DVD SUBTITLE", SubtitleCodecType::DVD_SUBTITLE},
    {"VOBSUB", SubtitleCodecType::VOBSUB},
    {"IDX", SubtitleCodecType::IDX},
    {"PGS", SubtitleCodecType::PGS},
    {"SUB", SubtitleCodecType::SUB},
    {"SUBRIP", SubtitleCodecType::SUBRIP},
    {"MOV_TEXT", SubtitleCodecType::MOV_TEXT},
    {"WEBVTT", SubtitleCodecType::WEBVTT},
    {"VTT", SubtitleCodecType::VTT},
    {"SRT", SubtitleCodecType::SRT},
    {"SSA", SubtitleCodecType::SSA},
    {"ASS", SubtitleCodecType::ASS},
    {"DVBSUB", SubtitleCodecType::DVBSUB},
    {"DVDSUB", SubtitleCodecType::DVDSUB},
};

constexpr CodeToText<SubtitleCodecType> kWritten[] = {
    {SubtitleCodecType::ORIGINAL, "ORIGINAL"}, {SubtitleCodecType::DVD_SUBTITLE, "DVD_SUBTITLE"},
    {SubtitleCodecType::VOBSUB, "VOBSUB"},     {SubtitleCodecType::IDX, "IDX"},
    {SubtitleCodecType::PGS, "PGS"},           {SubtitleCodecType::SUB, "SUB"},
    {SubtitleCodecType::SUBRIP, "SUBRIP"},     {SubtitleCodecType::MOV_TEXT, "MOV_TEXT"},
    {SubtitleCodecType::WEBVTT, "WEBVTT"},     {SubtitleCodecType::VTT, "VTT"},
    {SubtitleCodecType::SRT, "SRT"},           {SubtitleCodecType::SSA, "SSA"},
    {SubtitleCodecType::ASS, "ASS"},           {SubtitleCodecType::DVBSUB, "DVBSUB"},
    {SubtitleCodecType::DVDSUB, "DVDSUB"},
};

} // namespace

SubtitleCodecType SubtitleCodecTranslator::stringToEnum(std::string text) const
{
    return CodeTable::find(kAccepted, text, true, SubtitleCodecType::ORIGINAL);
}

std::string SubtitleCodecTranslator::enumToString(SubtitleCodecType code) const
{
    return CodeTable::text(kWritten, code);
}
