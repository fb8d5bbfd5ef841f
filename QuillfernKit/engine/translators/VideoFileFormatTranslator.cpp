#include "translators/VideoFileFormatTranslator.h"

#include "codes/CodeTable.h"

namespace {

constexpr TextToCode<VideoFileFormatType> kAccepted[] = {
    {"mp4", VideoFileFormatType::MP4},        {"mov", VideoFileFormatType::MOV},
    {"mkv", VideoFileFormatType::MKV},        {"avi", VideoFileFormatType::AVI},
    {"flv", VideoFileFormatType::FLV},        {"wmv", VideoFileFormatType::WMV},
    {"webm", VideoFileFormatType::WEBM},      {"3gp", VideoFileFormatType::THREE_GP},
    {"3gpp", VideoFileFormatType::THREE_GPP}, {"m4v", VideoFileFormatType::M4V},
    {"f4v", VideoFileFormatType::F4V},        {"mpg", VideoFileFormatType::MPG},
    {"mpeg", VideoFileFormatType::MPEG},      {"mts", VideoFileFormatType::MTS},
    {"ts", VideoFileFormatType::TS},          {"vob", VideoFileFormatType::VOB},
    {"mod", VideoFileFormatType::MOD},
};

constexpr CodeToText<VideoFileFormatType> kWritten[] = {
    {VideoFileFormatType::MP4, "mp4"},        {VideoFileFormatType::MOV, "mov"},
    {VideoFileFormatType::MKV, "mkv"},        {VideoFileFormatType::AVI, "avi"},
    {VideoFileFormatType::FLV, "flv"},        {VideoFileFormatType::WMV, "wmv"},
    {VideoFileFormatType::WEBM, "webm"},      {VideoFileFormatType::THREE_GP, "3gp"},
    {VideoFileFormatType::THREE_GPP, "3gpp"}, {VideoFileFormatType::M4V, "m4v"},
    {VideoFileFormatType::F4V, "f4v"},        {VideoFileFormatType::MPG, "mpg"},
    {VideoFileFormatType::MPEG, "mpeg"},      {VideoFileFormatType::MTS, "mts"},
    {VideoFileFormatType::TS, "ts"},          {VideoFileFormatType::VOB, "vob"},
};

} // namespace

VideoFileFormatType VideoFileFormatTranslator::stringToEnum(std::string text) const
{
    return CodeTable::find(kAccepted, text, true, VideoFileFormatType::MP4);
}

std::string VideoFileFormatTranslator::enumToString(VideoFileFormatType code) const
{
    return CodeTable::text(kWritten, code);
}
