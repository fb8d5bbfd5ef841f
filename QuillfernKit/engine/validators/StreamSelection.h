#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The selection rules shared by audio-stream and subtitle lists. Besides the
// real streams a list may hold entries named exactly "NONE", "DEFAULT" and
// "ALL", standing for no stream, the default stream and every stream.
template <typename Entry> class StreamSelection
{
public:
    static bool isPseudoEntry(const Entry &entry)
    {
        const std::string name = entry.getName();
        return name == kNone || name == kDefault || name == kAll;
    }

    // Only the pseudo-entries, in list order.
    static std::vector<Entry> pseudoEntries(const std::vector<Entry> &list)
    {
        std::vector<Entry> entries;
        for (const Entry &entry : list) {
            if (isPseudoEntry(entry)) {
                entries.push_back(entry);
            }
        }
        return entries;
    }

    // "NONE" on; everything else off.
    static void selectNone(std::vector<Entry> &list)
    {
        for (Entry &entry : list) {
            entry.setIsSelected(entry.getName() == kNone);
        }
    }

    // "DEFAULT" and the first real stream on; everything else off.
    static void selectDefault(std::vector<Entry> &list)
    {
        bool firstRealStream = true;
        for (Entry &entry : list) {
            if (isPseudoEntry(entry)) {
                entry.setIsSelected(entry.getName() == kDefault);
            } else {
                entry.setIsSelected(firstRealStream);
                firstRealStream = false;
            }
        }
    }

    // "ALL" and every real stream on; "NONE" and "DEFAULT" off.
    static void selectAll(std::vector<Entry> &list)
    {
        for (Entry &entry : list) {
            entry.setIsSelected(!isPseudoEntry(entry) || entry.getName() == kAll);
        }
    }

    // A pseudo-entry applies its rule; a real stream is added to the selection.
    static void select(std::vector<Entry> &list, int position)
    {
        if (!inList(list, position)) {
            return;
        }
        const std::string name = list[index(position)].getName();
        if (name == kNone) {
            selectNone(list);
        } else if (name == kDefault) {
            selectDefault(list);
        } else if (name == kAll) {
            selectAll(list);
        } else {
            for (Entry &entry : list) {
                if (isPseudoEntry(entry)) {
                    entry.setIsSelected(false);
                }
            }
            list[index(position)].setIsSelected(true);
        }
    }

    // Turns the entry off; with no real stream left on, selects none.
    static void deselect(std::vector<Entry> &list, int position)
    {
        if (!inList(list, position)) {
            return;
        }
        list[index(position)].setIsSelected(false);
        for (const Entry &entry : list) {
            if (!isPseudoEntry(entry) && entry.getIsSelected()) {
                return;
            }
        }
        selectNone(list);
    }

private:
    static bool inList(const std::vector<Entry> &list, int position)
    {
        return position >= 0 && index(position) < list.size();
    }
    static std::size_t index(int position) { return static_cast<std::size_t>(position); }

    static constexpr const char *kNone = "NONE";
    static constexpr const char *kDefault = "DEFAULT";
    static constexpr const char *kAll = "ALL";
};
