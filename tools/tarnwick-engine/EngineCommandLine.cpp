#include "EngineCommandLine.h"

#include "text/NumberText.h"

#include <algorithm>

namespace {

// Options without a value.
const std::vector<std::string> kFlags = {"--run", "--help"};

} // namespace

EngineCommandLine::EngineCommandLine(int argc, char **argv)
{
    if (argc < 2) {
        throw Error("no subcommand given");
    }
    m_subcommand = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (std::find(kFlags.begin(), kFlags.end(), argument) != kFlags.end()) {
            m_flags.push_back(argument);
        } else if (argument.starts_with("--")) {
            if (i + 1 >= argc) {
                throw Error(argument + " needs a value");
            }
            m_options.emplace_back(argument, argv[++i]);
        } else {
            m_positional.push_back(argument);
        }
    }
}

bool EngineCommandLine::flag(const std::string &name) const
{
    return std::find(m_flags.begin(), m_flags.end(), name) != m_flags.end();
}

std::string EngineCommandLine::required(const std::string &name) const
{
    const auto value = optional(name);
    if (!value) {
        throw Error(name + " is required");
    }
    return *value;
}

std::optional<std::string> EngineCommandLine::optional(const std::string &name) const
{
    for (const auto &[option, value] : m_options) {
        if (option == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::vector<std::string> EngineCommandLine::all(const std::string &name) const
{
    std::vector<std::string> values;
    for (const auto &[option, value] : m_options) {
        if (option == name) {
            values.push_back(value);
        }
    }
    return values;
}

double EngineCommandLine::number(const std::string &text) const
{
    const auto value = NumberText::readDouble(text);
    if (!value) {
        throw Error("not a number: " + text);
    }
    return *value;
}
