#include "DenoiseEndpoints.h"

#include "DenoiseJobs.h"
#include "StandInServer.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

namespace ProcessingServer {

namespace {

using nlohmann::json;

// The first thing wrong with the form: a part missing, doubled or extra, or
// one with a wrong value. (The parts arrive by name: their order is the
// client's tests' to check.)
std::optional<std::string> formProblem(const httplib::Request &request)
{
    static const std::array<std::string, 6> expected = {
        "input_audio",          "platform",           "is_recorded",
        "original_file_format", "original_file_size", "original_file_name"};
    if (!request.is_multipart_form_data()) {
        return "the upload is not a multipart form";
    }
    for (const std::string &name : expected) {
        if (request.files.count(name) != 1) {
            return name + (request.files.count(name) == 0 ? " is missing" : " is doubled");
        }
    }
    for (const auto &[name, part] : request.files) {
        if (std::find(expected.begin(), expected.end(), name) == expected.end()) {
            return name + " is not expected";
        }
    }
    const auto audio = request.get_file_value("input_audio");
    if (audio.filename.empty() || audio.content.empty() || audio.content_type != "audio/mp3") {
        return "input_audio is wrong";
    }
    const std::vector<std::pair<std::string, std::string>> fixed = {
        {"platform", "2"},
        {"is_recorded", "false"},
        {"original_file_format", "mp3"},
        {"original_file_size", "0.0"},
        {"original_file_name", audio.filename}};
    for (const auto &[name, value] : fixed) {
        if (request.get_file_value(name).content != value) {
            return name + " is wrong";
        }
    }
    return std::nullopt;
}

std::string baseOf(const httplib::Request &request)
{
    return "http://" + request.get_header_value("Host");
}

void upload(StandInServer &server, DenoiseJobs &jobs, const httplib::Request &request,
            httplib::Response &response)
{
    if (!server.authorize(request, response)) {
        return;
    }
    if (const auto problem = formProblem(request)) {
        StandInServer::sendJson(response, 400, {{"message", *problem}});
        return;
    }
    const auto canned = jobs.nextUploadReply();
    if (canned && canned->body) {
        CannedReplies::answer(response, *canned, json::object());
        return;
    }
    const auto audio = request.get_file_value("input_audio");
    const std::int64_t id = jobs.create(audio.content);
    const json reply = {
        {"id", id + 7000},
        {"input_audio", baseOf(request) + "/denoised/" + std::to_string(id) + "/input.mp3"},
        {"original_file_name", audio.filename},
        {"duration", "0.0"},
        {"access_token", nullptr},
        {"noise_reduction_infos", json::array({DenoiseJobs::infoRecord(id, nullptr, 0, 0)})}};
    CannedReply created;
    created.status = 201;
    CannedReplies::answer(response, canned.value_or(created), reply);
}

void status(StandInServer &server, DenoiseJobs &jobs, const httplib::Request &request,
            httplib::Response &response)
{
    if (!server.authorize(request, response)) {
        return;
    }
    const auto record = jobs.statusRecord(std::stoll(request.matches[1]), baseOf(request));
    if (const auto canned = jobs.nextStatusReply()) {
        CannedReplies::answer(response, *canned, record.value_or(json::object()));
    } else if (record) {
        StandInServer::sendJson(response, 200, *record);
    } else {
        StandInServer::sendJson(response, 404, {{"detail", "Not found."}});
    }
}

void audio(DenoiseJobs &jobs, const httplib::Request &request, httplib::Response &response)
{
    jobs.countAudioDownload();
    const auto path = jobs.audio(std::stoll(request.matches[1]));
    std::ifstream file(path.value_or(""), std::ios::binary);
    if (!path || !file) {
        StandInServer::sendJson(response, 404, {{"detail", "Not found."}});
        return;
    }
    response.status = 200;
    response.set_content(
        std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()),
        "audio/mpeg");
}

// {"clear": true, "running": N, "progress": P, "uploadReplies": [...],
//  "statusReplies": [...]}: the job counters in reply.
void control(DenoiseJobs &jobs, const httplib::Request &request, httplib::Response &response)
{
    if (!StandInServer::allowsControl(request, response)) {
        return;
    }
    const json body = json::parse(request.body, nullptr, false);
    if (const auto problem = jobs.readReplies(body)) {
        StandInServer::sendJson(response, 400, {{"detail", *problem}});
        return;
    }
    if (body.value("clear", false)) {
        jobs.scriptRunning(0, 40);
    }
    if (body.contains("running")) {
        jobs.scriptRunning(body.value("running", 0), body.value("progress", 40));
    }
    StandInServer::sendJson(response, 200, jobs.counters());
}

} // namespace

void DenoiseEndpoints::install(StandInServer &server)
{
    auto jobs = std::make_shared<DenoiseJobs>();
    server.route("POST", "/denoiser/v1/noise-reductions/upload/", "denoise-upload",
                 [&server, jobs](const auto &request, auto &response) {
                     upload(server, *jobs, request, response);
                 });
    server.route("GET", R"(/denoiser/v1/noise-reductions/(\d+)/)", "denoise-status",
                 [&server, jobs](const auto &request, auto &response) {
                     status(server, *jobs, request, response);
                 });
    server.route("GET", R"(/denoised/(\d+)/denoised_audio\.mp3)", "denoise-audio",
                 [jobs](const auto &request, auto &response) { audio(*jobs, request, response); });
    server.route(
        "POST", "/__control/denoise", "denoise-control",
        [jobs](const auto &request, auto &response) { control(*jobs, request, response); });
}

} // namespace ProcessingServer
