#pragma once

#include <algorithm>
#include <vector>

// How every validator recommends a value: the selected value if the supported
// list holds it, else the original value if the list holds it, else a fixed
// fall-back that is not checked against the list.
class Recommendation
{
public:
    template <typename Code> static bool contains(const std::vector<Code> &supported, Code code)
    {
        return std::find(supported.begin(), supported.end(), code) != supported.end();
    }

    template <typename Code>
    static Code pick(const std::vector<Code> &supported, Code selected, Code original,
                     Code fallBack)
    {
        if (contains(supported, selected)) {
            return selected;
        }
        if (contains(supported, original)) {
            return original;
        }
        return fallBack;
    }
};
