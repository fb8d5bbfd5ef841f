#pragma once

#include "model/SubtitleInfoModel.h"
#include "translators/SubtitleCodecTranslator.h"

#include <string>
#include <vector>

// The subtitle streams of ffprobe's JSON report that carry a language,
// named Subtitle1, Subtitle2, ...
class SubtitleInfoParser
{
public:
    std::vector<SubtitleInfoModel> getSubtitleInfoList(const std::string &probeJson) const;

private:
    SubtitleCodecTranslator m_codecTranslator;
};
