#include "RequestJournal.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace ProcessingServer {

namespace {

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A form's parts by name (a form arrives without its body): the file name,
// type and size of each.
nlohmann::json partsOf(const httplib::Request &request)
{
    nlohmann::json parts = nlohmann::json::object();
    for (const auto &[name, part] : request.files) {
        parts[name] = {{"filename", part.filename},
                       {"content_type", part.content_type},
                       {"size", part.content.size()}};
    }
    return parts;
}

nlohmann::json queryOf(const httplib::Request &request)
{
    nlohmann::json query = nlohmann::json::object();
    for (const auto &[name, value] : request.params) {
        query[name] = value;
    }
    return query;
}

} // namespace

std::uint64_t RequestJournal::record(const std::string &endpoint, const httplib::Request &request)
{
    nlohmann::json headers = nlohmann::json::object();
    for (const auto &[name, value] : request.headers) {
        if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" &&
            name != "LOCAL_PORT") {
            headers[lowerCase(name)] = value;
        }
    }
    nlohmann::json entry = {{"endpoint", endpoint}, {"method", request.method},
                            {"path", request.path}, {"query", queryOf(request)},
                            {"headers", headers},   {"body", request.body}};
    if (request.is_multipart_form_data()) {
        entry["parts"] = partsOf(request);
    }
    const std::lock_guard lock(m_mutex);
    m_entries.push_back(std::move(entry));
    return m_next++;
}

void RequestJournal::answered(std::uint64_t entry, int status)
{
    const std::lock_guard lock(m_mutex);
    if (entry >= m_first && entry < m_next) {
        m_entries[entry - m_first]["status"] = status;
    }
}

void RequestJournal::clear()
{
    const std::lock_guard lock(m_mutex);
    m_entries = nlohmann::json::array();
    m_first = m_next;
}

nlohmann::json RequestJournal::toJson() const
{
    const std::lock_guard lock(m_mutex);
    return m_entries;
}

} // namespace ProcessingServer
