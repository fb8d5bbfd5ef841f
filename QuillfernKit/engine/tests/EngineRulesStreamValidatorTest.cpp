#include "EngineRulesRecords.h"

#include "validators/AudioStreamValidator.h"
#include "validators/SubtitleValidator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace EngineRulesRecords;
using F = VideoFileFormatType;
using Names = std::vector<std::string>;

namespace {

// One selection sequence: each step changes the list; the names that end up
// selected are compared after every step.
template <typename Entry> struct Sequence
{
    const char *what;
    std::vector<std::pair<std::function<void(std::vector<Entry> &)>, Names>> steps;
};

template <typename Entry, typename Validator, typename Codec>
void runSequences(const std::vector<Sequence<Entry>> &sequences, Codec codec)
{
    for (const Sequence<Entry> &sequence : sequences) {
        std::vector<Entry> list = streamList<Entry>({"A", "B", "C"}, codec);
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            sequence.steps[i].first(list);
            EXPECT_EQ(selectedNames(list), sequence.steps[i].second)
                << sequence.what << ", step " << i + 1;
        }
    }
}

// Positions in the lists: 0 NONE, 1 DEFAULT, 2 ALL, 3 A, 4 B, 5 C.
TEST(EngineRulesStreamValidator, AudioStreamSelectionRules)
{
    using List = std::vector<AudioStreamInfoModel>;
    static const AudioStreamValidator v;
    const auto none = [](List &l) { v.selectNoAudioStream(l); };
    const auto byDefault = [](List &l) { v.selectDefaultAudioStream(l); };
    const auto all = [](List &l) { v.selectAllAudioStream(l); };
    const auto select = [](int p) { return [p](List &l) { v.selectAudioStream(l, p); }; };
    const auto deselect = [](int p) { return [p](List &l) { v.deSelectAudioStream(l, p); }; };
    const std::vector<Sequence<AudioStreamInfoModel>> sequences = {
        {"default", {{byDefault, {"DEFAULT", "A"}}}},
        {"all", {{all, {"ALL", "A", "B", "C"}}}},
        {"none after all", {{all, {"ALL", "A", "B", "C"}}, {none, {"NONE"}}}},
        {"B after all", {{all, {"ALL", "A", "B", "C"}}, {select(4), {"A", "B", "C"}}}},
        {"several real streams",
         {{select(3), {"A"}}, {select(5), {"A", "C"}}, {deselect(3), {"C"}}}},
        {"the last real stream deselected",
         {{byDefault, {"DEFAULT", "A"}}, {deselect(3), {"NONE"}}}},
        {"pseudo-entries by position",
         {{select(2), {"ALL", "A", "B", "C"}},
          {select(1), {"DEFAULT", "A"}},
          {select(0), {"NONE"}}}},
        {"a pseudo-entry deselected while a real stream stays on",
         {{byDefault, {"DEFAULT", "A"}}, {deselect(1), {"A"}}}},
        {"positions outside the list change nothing",
         {{byDefault, {"DEFAULT", "A"}},
          {select(6), {"DEFAULT", "A"}},
          {deselect(-1), {"DEFAULT", "A"}}}},
    };
    runSequences<AudioStreamInfoModel, AudioStreamValidator>(sequences, AudioCodecType::AAC);
}

TEST(EngineRulesStreamValidator, SubtitleSelectionRules)
{
    using List = std::vector<SubtitleInfoModel>;
    static const SubtitleValidator v;
    const auto byDefault = [](List &l) { v.selectDefaultSubtitle(l); };
    const auto all = [](List &l) { v.selectAllSubtitle(l); };
    const auto none = [](List &l) { v.selectNoSubtitle(l); };
    const auto select = [](int p) { return [p](List &l) { v.selectSubtitle(l, p); }; };
    const auto deselect = [](int p) { return [p](List &l) { v.deSelectSubtitle(l, p); }; };
    const std::vector<Sequence<SubtitleInfoModel>> sequences = {
        {"default", {{byDefault, {"DEFAULT", "A"}}}},
        {"all then B", {{all, {"ALL", "A", "B", "C"}}, {select(4), {"A", "B", "C"}}}},
        {"none", {{all, {"ALL", "A", "B", "C"}}, {none, {"NONE"}}}},
        {"toggle one", {{select(5), {"C"}}, {deselect(5), {"NONE"}}}},
    };
    runSequences<SubtitleInfoModel, SubtitleValidator>(sequences, SubtitleCodecType::SUBRIP);
}

TEST(EngineRulesStreamValidator, ContainerStatusRules)
{
    const AudioStreamValidator streams;
    const SubtitleValidator subtitles;
    struct Case
    {
        F container;
        bool multiAudio;
        Names audioAfter;
        Names subtitlesAfter;
    };
    // Both lists start with B and C selected.
    const std::vector<Case> cases = {
        {F::MP4, true, {"B", "C"}, {"B", "C"}},      {F::MOV, true, {"B", "C"}, {"B", "C"}},
        {F::WEBM, true, {"B", "C"}, {"B", "C"}},     {F::VOB, true, {"B", "C"}, {"B", "C"}},
        {F::M4V, true, {"B", "C"}, {"B", "C"}},      {F::MKV, true, {"B", "C"}, {"B", "C"}},
        {F::FLV, false, {"DEFAULT", "A"}, {"NONE"}}, {F::WMV, false, {"DEFAULT", "A"}, {"NONE"}},
        {F::F4V, false, {"DEFAULT", "A"}, {"NONE"}}, {F::AVI, true, {"B", "C"}, {"NONE"}},
        {F::MOD, true, {"B", "C"}, {"NONE"}},        {F::TS, true, {"B", "C"}, {"NONE"}},
    };
    for (const Case &c : cases) {
        auto audio = streamList<AudioStreamInfoModel>({"A", "B", "C"}, AudioCodecType::AAC);
        auto subs = streamList<SubtitleInfoModel>({"A", "B", "C"}, SubtitleCodecType::SRT);
        for (const int position : {4, 5}) {
            audio[position].setIsSelected(true);
            subs[position].setIsSelected(true);
        }
        EXPECT_EQ(streams.doesFormatSupportsMultiAudio(c.container), c.multiAudio)
            << code(c.container);
        streams.updateAudioStreamStatus(audio, c.container);
        subtitles.updateSubtitleStatus(subs, c.container);
        EXPECT_EQ(selectedNames(audio), c.audioAfter) << "container " << code(c.container);
        EXPECT_EQ(selectedNames(subs), c.subtitlesAfter) << "container " << code(c.container);
    }
}

TEST(EngineRulesStreamValidator, SubtitleCodecsPerContainer)
{
    const std::vector<std::pair<F, std::vector<int>>> cases = {
        {F::MP4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {F::MOV, {6, 7, 8, 9, 10, 11, 12}},
        {F::M4V, {6, 7, 8, 9, 10, 11, 12}},
        {F::MKV, {1, 2, 13, 14, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {F::WEBM, {9, 10, 8, 6}},
        {F::VOB, {3, 1, 14, 13, 2, 5}},
        {F::AVI, {}},
        {F::FLV, {}},
        {F::MOD, {}},
    };
    for (const auto &[container, expected] : cases) {
        EXPECT_EQ(codes(SubtitleValidator().getSupportedSubtitleCodecList(container)), expected)
            << "container " << code(container);
    }
}

TEST(EngineRulesStreamValidator, SupportedListsAreCopiesOfTheFileEntries)
{
    FileInfoModel file = EngineSamples::fileInfoModel();
    // Pseudo-entries mixed between real streams; names match whole and case-sensitively.
    const Names audioNames = {"English", "NONE", "all", "DEFAULT", "ALL", "NONE ", "French"};
    for (const std::string &name : audioNames) {
        file.addAudioStream(AudioStreamInfoModel(name, AudioCodecType::AAC, false, ""));
        file.addSubtitle(SubtitleInfoModel(name, SubtitleCodecType::SRT, false, ""));
    }
    const auto names = [](const auto &list) {
        Names result;
        for (const auto &entry : list) {
            result.push_back(entry.getName());
        }
        return result;
    };
    const AudioStreamValidator streams;
    const SubtitleValidator subtitles;
    EXPECT_EQ(names(streams.getSupportedAudioStreamList(file, false)), audioNames);
    EXPECT_EQ(names(streams.getSupportedAudioStreamList(file, true)),
              (Names{"NONE", "DEFAULT", "ALL"}));
    EXPECT_EQ(names(subtitles.getSupportedSubtitleList(file, false)), audioNames);
    EXPECT_EQ(names(subtitles.getSupportedSubtitleList(file, true)),
              (Names{"NONE", "DEFAULT", "ALL"}));

    std::vector<AudioStreamInfoModel> copy = streams.getSupportedAudioStreamList(file, false);
    streams.selectAllAudioStream(copy);
    EXPECT_TRUE(selectedNames(file.getAudioStreamList()).empty());
    EXPECT_EQ(selectedNames(copy), (Names{"English", "all", "ALL", "NONE ", "French"}));
}

} // namespace
