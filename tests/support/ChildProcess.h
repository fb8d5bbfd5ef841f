#pragma once

#include <string>
#include <vector>

namespace TarnwickTest {

struct ChildResult
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program (looked up on PATH) with its arguments, no shell, stdin on
// the null device, and collects both output streams.
class ChildProcess
{
public:
    static ChildResult run(const std::vector<std::string> &commandLine);
};

} // namespace TarnwickTest
