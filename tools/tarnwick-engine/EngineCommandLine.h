#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The command line of tarnwick-engine: a subcommand, "--name value" options
// (some repeatable), "--flag" switches and positional arguments.
class EngineCommandLine
{
public:
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    EngineCommandLine(int argc, char **argv);

    const std::string &subcommand() const { return m_subcommand; }
    bool flag(const std::string &name) const;
    // The option's value; throws when it is missing.
    std::string required(const std::string &name) const;
    std::optional<std::string> optional(const std::string &name) const;
    // Every value of a repeatable option, in order.
    std::vector<std::string> all(const std::string &name) const;
    // Options in the order given, for options that apply to the one before.
    const std::vector<std::pair<std::string, std::string>> &ordered() const { return m_options; }
    const std::vector<std::string> &positional() const { return m_positional; }
    double number(const std::string &text) const;

private:
    std::string m_subcommand;
    std::vector<std::pair<std::string, std::string>> m_options;
    std::vector<std::string> m_flags;
    std::vector<std::string> m_positional;
};
