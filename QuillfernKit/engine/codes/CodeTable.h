#pragma once

#include "text/Utils.h"

#include <cstddef>
#include <string>
#include <string_view>

// Rows of the translators' tables: a text that reads as a code, and the text
// a code writes.
template <typename Code> struct TextToCode
{
    std::string_view text;
    Code code;
};

template <typename Code> struct CodeToText
{
    Code code;
    std::string_view text;
};

// Table lookups shared by the translators.
class CodeTable
{
public:
    // The code of the first row whose text matches, else the fall-back.
    template <typename Code, std::size_t N>
    static Code find(const TextToCode<Code> (&rows)[N], const std::string &text, bool ignoreCase,
                     Code fallback)
    {
        for (const auto &row : rows) {
            if (Utils::compare(std::string(row.text), text, ignoreCase)) {
                return row.code;
            }
        }
        return fallback;
    }

    // The text the code writes; the empty text for a code without one.
    template <typename Code, std::size_t N>
    static std::string text(const CodeToText<Code> (&rows)[N], Code code)
    {
        for (const auto &row : rows) {
            if (row.code == code) {
                return std::string(row.text);
            }
        }
        return {};
    }
};
