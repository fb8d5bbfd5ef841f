#include "probe/ProbeDocument.h"

#include <functional>

namespace {

using Json = ProbeDocument::Json;

const Json *findMember(const Json &node, const std::string &key,
                       const std::function<bool(const Json &)> &accept)
{
    if (node.is_object()) {
        for (const auto &[name, value] : node.items()) {
            if (name == key && accept(value)) {
                return &value;
            }
            if (const Json *found = findMember(value, key, accept)) {
                return found;
            }
        }
    } else if (node.is_array()) {
        for (const auto &element : node) {
            if (const Json *found = findMember(element, key, accept)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

ProbeDocument::ProbeDocument(const std::string &probeJson)
    : m_report(Json::parse(probeJson, nullptr, false))
{
    if (!m_report.is_object()) {
        m_report = Json::object();
    }
}

std::optional<std::string> ProbeDocument::fileName() const
{
    return formatText("filename");
}

std::optional<std::string> ProbeDocument::formatText(const std::string &key) const
{
    const auto format = m_report.find("format");
    if (format == m_report.end()) {
        return std::nullopt;
    }
    return text(&*format, key);
}

const ProbeDocument::Json *ProbeDocument::firstStream(const std::string &codecType) const
{
    const auto found = streams(codecType);
    return found.empty() ? nullptr : found.front();
}

std::vector<const ProbeDocument::Json *> ProbeDocument::streams(const std::string &codecType) const
{
    std::vector<const Json *> result;
    const auto list = m_report.find("streams");
    if (list == m_report.end() || !list->is_array()) {
        return result;
    }
    for (const auto &stream : *list) {
        if (text(&stream, "codec_type") == codecType) {
            result.push_back(&stream);
        }
    }
    return result;
}

std::optional<std::string> ProbeDocument::firstDurationText() const
{
    const Json *found =
        findMember(m_report, "duration", [](const Json &value) { return value.is_string(); });
    if (!found) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

const ProbeDocument::Json *ProbeDocument::firstMember(const std::string &key) const
{
    return findMember(m_report, key, [](const Json &) { return true; });
}

const ProbeDocument::Json *ProbeDocument::firstNumberMember(const std::string &key) const
{
    return findMember(m_report, key, [](const Json &value) { return value.is_number(); });
}

std::optional<std::string> ProbeDocument::text(const Json *object, const std::string &key)
{
    if (!object || !object->is_object()) {
        return std::nullopt;
    }
    const auto member = object->find(key);
    if (member == object->end() || !member->is_string()) {
        return std::nullopt;
    }
    return member->get<std::string>();
}

std::optional<std::string> ProbeDocument::printed(const Json *object, const std::string &key)
{
    if (!object || !object->is_object()) {
        return std::nullopt;
    }
    const auto member = object->find(key);
    if (member == object->end()) {
        return std::nullopt;
    }
    return member->is_string() ? "\"" + member->get<std::string>() + "\"" : member->dump();
}
