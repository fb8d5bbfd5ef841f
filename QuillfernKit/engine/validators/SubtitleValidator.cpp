#include "validators/SubtitleValidator.h"

#include "validators/StreamSelection.h"

using Selection = StreamSelection<SubtitleInfoModel>;
using S = SubtitleCodecType;

std::vector<SubtitleCodecType>
SubtitleValidator::getSupportedSubtitleCodecList(VideoFileFormatType container) const
{
    switch (container) {
    case VideoFileFormatType::MP4:
        return {S::DVD_SUBTITLE, S::VOBSUB, S::IDX, S::PGS, S::SUB, S::SUBRIP,
                S::MOV_TEXT,     S::WEBVTT, S::VTT, S::SRT, S::SSA, S::ASS};
    case VideoFileFormatType::MOV:
    case VideoFileFormatType::M4V:
        return {S::SUBRIP, S::MOV_TEXT, S::WEBVTT, S::VTT, S::SRT, S::SSA, S::ASS};
    case VideoFileFormatType::MKV:
        return {S::DVD_SUBTITLE, S::VOBSUB, S::DVBSUB, S::DVDSUB, S::PGS, S::SUB, S::SUBRIP,
                S::MOV_TEXT,     S::WEBVTT, S::VTT,    S::SRT,    S::SSA, S::ASS};
    case VideoFileFormatType::WEBM:
        return {S::VTT, S::SRT, S::WEBVTT, S::SUBRIP};
    case VideoFileFormatType::VOB:
        return {S::IDX, S::DVD_SUBTITLE, S::DVDSUB, S::DVBSUB, S::VOBSUB, S::SUB};
    default:
        return {};
    }
}

std::vector<SubtitleInfoModel>
SubtitleValidator::getSupportedSubtitleList(const FileInfoModel &file, bool onlyPseudoEntries) const
{
    if (onlyPseudoEntries) {
        return Selection::pseudoEntries(file.getSubtitleList());
    }
    return file.getSubtitleList();
}

void SubtitleValidator::updateSubtitleStatus(std::vector<SubtitleInfoModel> &subtitles,
                                             VideoFileFormatType container) const
{
    if (getSupportedSubtitleCodecList(container).empty()) {
        selectNoSubtitle(subtitles);
    }
}

void SubtitleValidator::selectNoSubtitle(std::vector<SubtitleInfoModel> &subtitles) const
{
    Selection::selectNone(subtitles);
}

void SubtitleValidator::selectDefaultSubtitle(std::vector<SubtitleInfoModel> &subtitles) const
{
    Selection::selectDefault(subtitles);
}

void SubtitleValidator::selectAllSubtitle(std::vector<SubtitleInfoModel> &subtitles) const
{
    Selection::selectAll(subtitles);
}

void SubtitleValidator::selectSubtitle(std::vector<SubtitleInfoModel> &subtitles,
                                       int position) const
{
    Selection::select(subtitles, position);
}

void SubtitleValidator::deSelectSubtitle(std::vector<SubtitleInfoModel> &subtitles,
                                         int position) const
{
    Selection::deselect(subtitles, position);
}
