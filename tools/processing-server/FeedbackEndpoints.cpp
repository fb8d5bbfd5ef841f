#include "FeedbackEndpoints.h"

#include "StandInServer.h"

#include <memory>
#include <mutex>

namespace ProcessingServer {

namespace {

using nlohmann::json;

// The options served; the three the program knows until a test sets others.
class FeedbackChoices
{
public:
    json get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_choices;
    }
    void set(json choices)
    {
        const std::lock_guard lock(m_mutex);
        m_choices = std::move(choices);
    }

private:
    mutable std::mutex m_mutex;
    json m_choices = json::array({{{"id", 1}, {"name", "Audio is still noisy"}},
                                  {{"id", 2}, {"name", "Some portions got cut"}},
                                  {{"id", 3}, {"name", "Volume is low"}}});
};

bool isOptionList(const json &value)
{
    if (!value.is_array()) {
        return false;
    }
    for (const json &option : value) {
        if (!option.is_object() || !option.contains("id") || !option["id"].is_number_integer() ||
            !option.contains("name") || !option["name"].is_string()) {
            return false;
        }
    }
    return true;
}

bool isIntegerList(const json &value)
{
    if (!value.is_array()) {
        return false;
    }
    for (const json &element : value) {
        if (!element.is_number_integer()) {
            return false;
        }
    }
    return true;
}

// {"feedback_choices": [int...], "rating": 0..5, "comment"?: text}, nothing else.
bool isFeedback(const json &body)
{
    if (!body.is_object() || !body.contains("feedback_choices") ||
        !isIntegerList(body["feedback_choices"]) || !body.contains("rating") ||
        !body["rating"].is_number_integer()) {
        return false;
    }
    const auto rating = body["rating"].get<std::int64_t>();
    if (rating < 0 || rating > 5 || (body.contains("comment") && !body["comment"].is_string())) {
        return false;
    }
    return body.size() == (body.contains("comment") ? 3u : 2u);
}

// Only the usage-record members the program may send, with their types.
bool isUsageRecord(const json &body)
{
    if (!body.is_object()) {
        return false;
    }
    for (const auto &[key, value] : body.items()) {
        const bool flag = key == "is_played_after_denoise" || key == "is_played_after_separation" ||
                          key == "is_downloaded_after_denoise" ||
                          key == "is_downloaded_after_separation";
        if (!(flag && value.is_boolean()) && !(key == "downloaded_format" && value.is_string())) {
            return false;
        }
    }
    return true;
}

StandInServer::Handler accept(StandInServer &server, bool (*valid)(const json &), int status,
                              json answer, const char *rule)
{
    return [&server, valid, status, answer, rule](const httplib::Request &request,
                                                  httplib::Response &response) {
        if (!server.authorize(request, response)) {
            return;
        }
        if (!valid(json::parse(request.body, nullptr, false))) {
            StandInServer::sendJson(response, 400, {{"detail", rule}});
            return;
        }
        StandInServer::sendJson(response, status, answer);
    };
}

} // namespace

void FeedbackEndpoints::install(StandInServer &server)
{
    auto choices = std::make_shared<FeedbackChoices>();
    server.route("GET", "/denoiser/v1/noise-reductions/feedback-choices/", "feedback-choices",
                 [choices](const httplib::Request &, httplib::Response &response) {
                     StandInServer::sendJson(response, 200, choices->get());
                 });
    server.route("PUT", "/__control/feedback-choices", "control-feedback-choices",
                 [choices](const httplib::Request &request, httplib::Response &response) {
                     if (!StandInServer::allowsControl(request, response)) {
                         return;
                     }
                     json body = json::parse(request.body, nullptr, false);
                     if (!isOptionList(body)) {
                         StandInServer::sendJson(response, 400,
                                                 {{"detail", "a list of {id, name} is required."}});
                         return;
                     }
                     choices->set(body);
                     StandInServer::sendJson(response, 200, body);
                 });
    server.route("POST", R"(/denoiser/v1/noise-reductions/(\d+)/feedback/)", "feedback",
                 accept(server, isFeedback, 201, json::object(),
                        "feedback_choices (integers) and rating (0 to 5) are required; "
                        "comment is optional text."));
    const char *usageRule = "only the usage-record members, with their types.";
    server.route("POST", R"(/denoiser/v1/noise-reductions/(\d+)/analytics/)", "denoise-analytics",
                 accept(server, isUsageRecord, 201, {{"message", "Analytics saved."}}, usageRule));
    server.route("POST", R"(/separator/v1/tarnwicks/(\d+)/analytics/)", "separation-analytics",
                 accept(server, isUsageRecord, 201, {{"message", "Analytics saved."}}, usageRule));
}

} // namespace ProcessingServer
