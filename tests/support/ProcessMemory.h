#pragma once

namespace TarnwickTest {

// What this process's memory use has peaked at, for the benchmarks.
class ProcessMemory
{
public:
    // Peak resident set (VmHWM) in MB, or -1 when it cannot be read.
    static long peakResidentMegabytes();
};

} // namespace TarnwickTest
