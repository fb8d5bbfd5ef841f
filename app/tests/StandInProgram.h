#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace TarnwickTest {

// A shell script standing in for ffmpeg or ffprobe: it notes its process id
// in a file, then becomes the given command line (exec), shell text in which
// "$@" stands for the script's own arguments.
class StandInProgram
{
public:
    StandInProgram(const std::filesystem::path &folder, const std::string &name,
                   const std::string &commandLine);

    // A path as one word of shell text.
    static std::string shellQuoted(const std::filesystem::path &path);

    const std::filesystem::path &path() const { return m_script; }
    // The noted process id, once the script has started.
    std::optional<pid_t> pid() const;
    // Whether the noted process still exists (a zombie counts until reaped).
    bool isRunning() const;

private:
    std::filesystem::path m_script;
    std::filesystem::path m_pidFile;
};

} // namespace TarnwickTest
