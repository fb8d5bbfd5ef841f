#include "StandInProgram.h"

#include <signal.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>

namespace TarnwickTest {

std::string StandInProgram::shellQuoted(const std::filesystem::path &path)
{
    std::string quoted = "'";
    for (const char c : path.string()) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

StandInProgram::StandInProgram(const std::filesystem::path &folder, const std::string &name,
                               const std::string &commandLine)
    : m_script(folder / name), m_pidFile(folder / (name + ".pid"))
{
    const std::filesystem::path partial = folder / (name + ".pid.partial");
    std::ofstream script(m_script);
    script << "#!/bin/sh\n"
           << "echo $$ > " << shellQuoted(partial) << " && mv " << shellQuoted(partial) << ' '
           << shellQuoted(m_pidFile) << '\n'
           << "exec " << commandLine << '\n';
    script.close();
    if (!script) {
        throw std::runtime_error("cannot write " + m_script.string());
    }
    std::filesystem::permissions(m_script, std::filesystem::perms::owner_all);
}

std::optional<pid_t> StandInProgram::pid() const
{
    std::ifstream file(m_pidFile);
    pid_t pid = 0;
    if (file >> pid && pid > 0) {
        return pid;
    }
    return std::nullopt;
}

bool StandInProgram::isRunning() const
{
    const std::optional<pid_t> noted = pid();
    return noted && (kill(*noted, 0) == 0 || errno == EPERM);
}

} // namespace TarnwickTest
