#include "ProcessMemory.h"

#include <fstream>
#include <regex>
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

bool ProcessMemory::mapsFileMatching(const std::string &pattern)
{
    const std::regex file(pattern);
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (std::regex_search(line, file)) {
            return true;
        }
    }
    return false;
}

} // namespace TarnwickTest
