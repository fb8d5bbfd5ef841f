#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ProcessingServer {

// A reply given in place of an endpoint's own: a raw status and body, or
// (status replies only) members laid over the job's real record.
struct CannedReply
{
    int status = 200;
    std::optional<std::string> body;
    nlohmann::json patch = nlohmann::json::object();
    std::vector<std::string> remove;

    static std::optional<CannedReply> fromJson(const nlohmann::json &json, std::string *error);
};

// The replies tests queue for a kind of job's upload and status endpoints,
// each used once, oldest first. Thread-safe.
class CannedReplies
{
public:
    void queueUploadReply(const CannedReply &reply);
    void queueStatusReply(const CannedReply &reply);
    std::optional<CannedReply> nextUploadReply();
    std::optional<CannedReply> nextStatusReply();
    void clearReplies();
    // Takes {"clear": true, "uploadReplies": [...], "statusReplies": [...]}
    // from a control request; the problem with it, if any.
    std::optional<std::string> readReplies(const nlohmann::json &body);

    // Answers with the reply: its body, or the record with the reply's
    // members laid over it.
    static void answer(httplib::Response &response, const CannedReply &reply,
                       nlohmann::json record);

private:
    static std::optional<CannedReply> takeFirst(std::deque<CannedReply> &replies);

    std::mutex m_repliesMutex;
    std::deque<CannedReply> m_uploadReplies;
    std::deque<CannedReply> m_statusReplies;
};

} // namespace ProcessingServer
