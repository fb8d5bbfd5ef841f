#include "ProcessMemory.h"

#include <fstream>
#include <string>

namespace TarnwickTest {

long ProcessMemory::peakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6)) / 1024;
        }
    }
    return -1;
}

} // namespace TarnwickTest
