#pragma once

#include <string>

namespace TarnwickTest {

// This process's memory: what its use has peaked at, for the benchmarks, and
// which files it has mapped, for tests of what loads when.
class ProcessMemory
{
public:
    // Peak resident set (VmHWM) in MB, or -1 when it cannot be read.
    static long peakResidentMegabytes();
    // Whether a file whose path matches the regular expression (ECMAScript,
    // searched anywhere in the path) is mapped, a loaded library say.
    static bool mapsFileMatching(const std::string &pattern);
};

} // namespace TarnwickTest
