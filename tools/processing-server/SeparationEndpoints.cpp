#include "SeparationEndpoints.h"

#include "SeparationJobs.h"
#include "StandInServer.h"

#include <fstream>
#include <memory>

namespace ProcessingServer {

namespace {

using nlohmann::json;

// The form's parts as the client must send them; the first problem found.
std::optional<std::string> formProblem(const httplib::Request &request)
{
    if (!request.is_multipart_form_data() || !request.has_file("input_audio")) {
        return "input_audio is missing";
    }
    const auto audio = request.get_file_value("input_audio");
    if (audio.filename.empty() || audio.content.empty()) {
        return "input_audio has no file";
    }
    if (audio.content_type != "audio/mp3") {
        return "input_audio is not audio/mp3";
    }
    const std::vector<std::pair<std::string, std::string>> fixed = {
        {"platform", "2"},
        {"is_recorded", "false"},
        {"original_file_format", "mp3"},
        {"original_file_size", "0.0"},
        {"original_file_name", audio.filename}};
    for (const auto &[name, value] : fixed) {
        if (!request.has_file(name) || request.get_file_value(name).content != value) {
            return name + " is missing or wrong";
        }
    }
    if (!request.has_file("bundle_id")) {
        return "bundle_id is missing";
    }
    return std::nullopt;
}

std::string baseOf(const httplib::Request &request)
{
    return "http://" + request.get_header_value("Host");
}

void upload(StandInServer &server, SeparationJobs &jobs, const httplib::Request &request,
            httplib::Response &response)
{
    if (!server.authorize(request, response)) {
        return;
    }
    if (const auto problem = formProblem(request)) {
        StandInServer::sendJson(response, 400, {{"message", *problem}});
        return;
    }
    const auto audio = request.get_file_value("input_audio");
    const auto canned = jobs.nextUploadReply();
    if (canned && canned->body) {
        CannedReplies::answer(response, *canned, json::object());
        return;
    }
    const std::int64_t id = jobs.create(audio.content, audio.filename);
    json reply = {
        {"id", id + 5000},
        {"input_audio", baseOf(request) + "/media/" + std::to_string(id) + "/input"},
        {"original_file_name", audio.filename},
        {"duration", "0.0"},
        {"access_token", nullptr},
        {"tarnwick_infos", json::array({SeparationJobs::infoRecord(id, nullptr, nullptr, 0, 0)})}};
    if (canned) {
        CannedReplies::answer(response, *canned, reply);
        return;
    }
    StandInServer::sendJson(response, 201, reply);
}

void status(StandInServer &server, SeparationJobs &jobs, const httplib::Request &request,
            httplib::Response &response)
{
    if (!server.authorize(request, response)) {
        return;
    }
    const auto record = jobs.statusRecord(std::stoll(request.matches[1]), baseOf(request));
    const auto canned = jobs.nextStatusReply();
    if (canned) {
        CannedReplies::answer(response, *canned, record.value_or(json::object()));
        return;
    }
    if (!record) {
        StandInServer::sendJson(response, 404, {{"detail", "Not found."}});
        return;
    }
    StandInServer::sendJson(response, 200, *record);
}

void stem(SeparationJobs &jobs, const httplib::Request &request, httplib::Response &response)
{
    jobs.countStemDownload();
    const auto path = jobs.stem(std::stoll(request.matches[1]), request.matches[2]);
    std::ifstream file(path.value_or(""), std::ios::binary);
    if (!path || !file) {
        StandInServer::sendJson(response, 404, {{"detail", "Not found."}});
        return;
    }
    const std::string content((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
    response.status = 200;
    response.set_content(content, "audio/mpeg");
}

void control(SeparationJobs &jobs, const httplib::Request &request, httplib::Response &response)
{
    if (!StandInServer::allowsControl(request, response)) {
        return;
    }
    if (const auto problem = jobs.readReplies(json::parse(request.body, nullptr, false))) {
        StandInServer::sendJson(response, 400, {{"detail", *problem}});
        return;
    }
    StandInServer::sendJson(response, 200, jobs.counters());
}

} // namespace

void SeparationEndpoints::install(StandInServer &server)
{
    auto jobs = std::make_shared<SeparationJobs>();
    server.route("POST", "/separator/v1/tarnwicks/upload/", "separation-upload",
                 [&server, jobs](const auto &request, auto &response) {
                     upload(server, *jobs, request, response);
                 });
    server.route("GET", R"(/separator/v1/tarnwicks/(\d+)/)", "separation-status",
                 [&server, jobs](const auto &request, auto &response) {
                     status(server, *jobs, request, response);
                 });
    server.route("GET", R"(/media/(\d+)/(vocal|instrument)\.mp3)", "separation-stem",
                 [jobs](const auto &request, auto &response) { stem(*jobs, request, response); });
    server.route(
        "POST", "/__control/separation", "separation-control",
        [jobs](const auto &request, auto &response) { control(*jobs, request, response); });
}

} // namespace ProcessingServer
