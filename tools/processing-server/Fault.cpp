#include "Fault.h"

#include <charconv>
#include <sstream>

namespace ProcessingServer {

namespace {

bool readInt(const std::string &text, int &out)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool applySwitch(Fault &fault, const std::string &name, const std::string &value)
{
    if (name == "malformed" && value.empty()) {
        fault.malformed = true;
        return true;
    }
    if (name == "drop" && value.empty()) {
        fault.drop = true;
        return true;
    }
    if (name == "empty" && value.empty()) {
        fault.empty = true;
        return true;
    }
    if (name == "status") {
        return readInt(value, fault.status) && fault.status >= 100 && fault.status <= 599;
    }
    if (name == "delay") {
        return readInt(value, fault.delayMs) && fault.delayMs >= 0;
    }
    if (name == "times") {
        return readInt(value, fault.times) && fault.times > 0;
    }
    return false;
}

} // namespace

std::optional<Fault> Fault::parse(const std::string &text, std::string *error)
{
    Fault fault;
    std::istringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        const auto equals = item.find('=');
        const std::string name = item.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : item.substr(equals + 1);
        if (!applySwitch(fault, name, value)) {
            *error = "unknown or invalid fault switch \"" + item + "\"";
            return std::nullopt;
        }
    }
    return fault;
}

std::optional<Fault> Fault::fromJson(const nlohmann::json &json, std::string *error)
{
    if (!json.is_object()) {
        *error = "a fault is a JSON object";
        return std::nullopt;
    }
    try {
        Fault fault;
        fault.status = json.value("status", 0);
        fault.malformed = json.value("malformed", false);
        fault.delayMs = json.value("delay_ms", 0);
        fault.drop = json.value("drop", false);
        fault.empty = json.value("empty", false);
        fault.times = json.value("times", -1);
        return fault;
    } catch (const nlohmann::json::exception &e) {
        *error = e.what();
        return std::nullopt;
    }
}

nlohmann::json Fault::toJson() const
{
    return {{"status", status}, {"malformed", malformed}, {"delay_ms", delayMs},
            {"drop", drop},     {"empty", empty},         {"times", times}};
}

} // namespace ProcessingServer
