#include "CannedReplies.h"

namespace ProcessingServer {

std::optional<CannedReply> CannedReply::fromJson(const nlohmann::json &json, std::string *error)
{
    if (!json.is_object()) {
        *error = "a canned reply is an object";
        return std::nullopt;
    }
    CannedReply reply;
    reply.status = json.value("status", 200);
    if (json.contains("body")) {
        if (!json["body"].is_string()) {
            *error = "\"body\" is a text";
            return std::nullopt;
        }
        reply.body = json["body"].get<std::string>();
    }
    if (json.contains("patch")) {
        reply.patch = json["patch"];
    }
    if (json.contains("remove")) {
        reply.remove = json["remove"].get<std::vector<std::string>>();
    }
    return reply;
}

void CannedReplies::queueUploadReply(const CannedReply &reply)
{
    const std::lock_guard lock(m_repliesMutex);
    m_uploadReplies.push_back(reply);
}

void CannedReplies::queueStatusReply(const CannedReply &reply)
{
    const std::lock_guard lock(m_repliesMutex);
    m_statusReplies.push_back(reply);
}

std::optional<CannedReply> CannedReplies::takeFirst(std::deque<CannedReply> &replies)
{
    if (replies.empty()) {
        return std::nullopt;
    }
    CannedReply reply = replies.front();
    replies.pop_front();
    return reply;
}

std::optional<CannedReply> CannedReplies::nextUploadReply()
{
    const std::lock_guard lock(m_repliesMutex);
    return takeFirst(m_uploadReplies);
}

std::optional<CannedReply> CannedReplies::nextStatusReply()
{
    const std::lock_guard lock(m_repliesMutex);
    return takeFirst(m_statusReplies);
}

void CannedReplies::clearReplies()
{
    const std::lock_guard lock(m_repliesMutex);
    m_uploadReplies.clear();
    m_statusReplies.clear();
}

std::optional<std::string> CannedReplies::readReplies(const nlohmann::json &body)
{
    if (!body.is_object()) {
        return "a JSON object is expected";
    }
    if (body.value("clear", false)) {
        clearReplies();
    }
    for (const char *list : {"uploadReplies", "statusReplies"}) {
        for (const nlohmann::json &item : body.value(list, nlohmann::json::array())) {
            std::string error;
            const auto reply = CannedReply::fromJson(item, &error);
            if (!reply) {
                return error;
            }
            std::string(list) == "uploadReplies" ? queueUploadReply(*reply)
                                                 : queueStatusReply(*reply);
        }
    }
    return std::nullopt;
}

void CannedReplies::answer(httplib::Response &response, const CannedReply &reply,
                           nlohmann::json record)
{
    response.status = reply.status;
    if (reply.body) {
        if (!reply.body->empty()) {
            response.set_content(*reply.body, "application/json");
        }
        return;
    }
    for (const auto &[key, value] : reply.patch.items()) {
        record[key] = value;
    }
    for (const std::string &key : reply.remove) {
        record.erase(key);
    }
    response.set_content(record.dump(), "application/json");
}

} // namespace ProcessingServer
