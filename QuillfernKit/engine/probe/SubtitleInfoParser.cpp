#include "probe/SubtitleInfoParser.h"

#include "probe/ProbeDocument.h"

std::vector<SubtitleInfoModel>
SubtitleInfoParser::getSubtitleInfoList(const std::string &probeJson) const
{
    const ProbeDocument report(probeJson);
    std::vector<SubtitleInfoModel> list;
    for (const auto *stream : report.streams("subtitle")) {
        const auto codecName = ProbeDocument::text(stream, "codec_name");
        const auto tags = stream->find("tags");
        const auto language =
            tags == stream->end() ? std::nullopt : ProbeDocument::text(&*tags, "language");
        if (!codecName || !language) {
            continue;
        }
        list.emplace_back("Subtitle" + std::to_string(list.size() + 1),
                          m_codecTranslator.stringToEnum(*codecName), false, *language);
    }
    return list;
}
