#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

// Saved ffprobe reports and null-run logs of generated media (see
// fixtures/generate.sh); their input paths read /media/input.EXT.
namespace ProbeFixtures {

inline std::string read(const std::string &name)
{
    std::ifstream file(std::string(ENGINE_FIXTURES_DIR) + "/" + name, std::ios::binary);
    if (!file) {
        throw std::runtime_error("missing fixture " + name);
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::string probe(const std::string &stem)
{
    return read(stem + ".json");
}

inline std::string log(const std::string &stem)
{
    return read(stem + ".log");
}

} // namespace ProbeFixtures
