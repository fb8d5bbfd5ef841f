#include "MediaEndpoints.h"

#include "StandInServer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

namespace ProcessingServer {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t chunkBytes = 64 * 1024;
// How long a stalled answer waits for its client to give up.
constexpr auto stallLimit = std::chrono::seconds(120);
constexpr auto stallStep = std::chrono::milliseconds(50);

std::optional<std::uint64_t> numberParam(const httplib::Request &request, const char *name)
{
    if (!request.has_param(name)) {
        return std::nullopt;
    }
    const std::string text = request.get_param_value(name);
    std::uint64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Where the body's bytes come from: a file of the media folder, or the
// generated pattern.
class BodySource
{
public:
    static std::shared_ptr<BodySource> pattern(std::uint64_t size)
    {
        return std::shared_ptr<BodySource>(new BodySource(size, {}));
    }
    static std::shared_ptr<BodySource> file(const fs::path &path)
    {
        std::error_code error;
        const auto size = fs::file_size(path, error);
        return error ? nullptr : std::shared_ptr<BodySource>(new BodySource(size, path));
    }

    std::uint64_t size() const { return m_size; }

    // Up to count bytes from offset.
    std::string read(std::uint64_t offset, std::size_t count)
    {
        count = static_cast<std::size_t>(std::min<std::uint64_t>(count, m_size - offset));
        std::string data(count, '\0');
        if (m_path.empty()) {
            for (std::size_t i = 0; i < count; ++i) {
                data[i] = static_cast<char>('a' + (offset + i) % 26);
            }
            return data;
        }
        m_stream.seekg(static_cast<std::streamoff>(offset));
        m_stream.read(data.data(), static_cast<std::streamsize>(count));
        data.resize(static_cast<std::size_t>(std::max<std::streamsize>(m_stream.gcount(), 0)));
        return data;
    }

private:
    BodySource(std::uint64_t size, fs::path path) : m_size(size), m_path(std::move(path))
    {
        if (!m_path.empty()) {
            m_stream.open(m_path, std::ios::binary);
        }
    }

    std::uint64_t m_size;
    fs::path m_path;
    std::ifstream m_stream;
};

struct Behaviour
{
    std::optional<std::uint64_t> rate;
    std::optional<std::uint64_t> stallAfter;
    std::optional<std::uint64_t> dropAfter;
};

void stall(httplib::DataSink &sink)
{
    const auto until = std::chrono::steady_clock::now() + stallLimit;
    while (sink.is_writable() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(stallStep);
    }
}

// Sends the next piece from offset; false ends the answer early.
bool sendFrom(BodySource &source, const Behaviour &behaviour, std::uint64_t offset,
              httplib::DataSink &sink)
{
    if (behaviour.stallAfter && offset >= *behaviour.stallAfter) {
        stall(sink);
        return false;
    }
    if ((behaviour.dropAfter && offset >= *behaviour.dropAfter) || offset >= source.size()) {
        return false;
    }
    std::uint64_t count = chunkBytes;
    for (const auto &limit : {behaviour.stallAfter, behaviour.dropAfter}) {
        if (limit) {
            count = std::min(count, *limit - offset);
        }
    }
    if (behaviour.rate && *behaviour.rate > 0) {
        count = std::clamp<std::uint64_t>(*behaviour.rate / 20, 1, count);
    }
    const std::string data = source.read(offset, static_cast<std::size_t>(count));
    if (data.empty() || !sink.write(data.data(), data.size())) {
        return false;
    }
    if (behaviour.rate && *behaviour.rate > 0) {
        std::this_thread::sleep_for(
            std::chrono::microseconds(data.size() * 1000000 / *behaviour.rate));
    }
    return true;
}

std::shared_ptr<BodySource> sourceFor(const httplib::Request &request,
                                      const std::string &mediaFolder)
{
    if (const auto bytes = numberParam(request, "bytes")) {
        return BodySource::pattern(*bytes);
    }
    const std::string name = request.matches[1];
    if (mediaFolder.empty() || name.empty() || name.front() == '.' ||
        name.find_first_of("/\\") != std::string::npos) {
        return nullptr;
    }
    return BodySource::file(fs::path(mediaFolder) / name);
}

void serveMedia(const httplib::Request &request, httplib::Response &response,
                const std::string &mediaFolder)
{
    if (request.has_param("redirect")) {
        response.set_redirect(request.get_param_value("redirect"), 302);
        return;
    }
    const auto source = sourceFor(request, mediaFolder);
    if (!source) {
        StandInServer::sendJson(response, 404, {{"detail", "No such media."}});
        return;
    }
    const Behaviour behaviour{numberParam(request, "rate"), numberParam(request, "stall_after"),
                              numberParam(request, "drop_after")};
    const char *type = "application/octet-stream";
    if (request.has_param("nolength")) {
        response.set_chunked_content_provider(
            type, [source, behaviour](std::size_t offset, httplib::DataSink &sink) {
                if (offset >= source->size()) {
                    sink.done();
                    return true;
                }
                return sendFrom(*source, behaviour, offset, sink);
            });
        return;
    }
    const std::uint64_t length = numberParam(request, "claim").value_or(source->size());
    response.set_content_provider(
        static_cast<std::size_t>(length), type,
        [source, behaviour](std::size_t offset, std::size_t, httplib::DataSink &sink) {
            return sendFrom(*source, behaviour, offset, sink);
        });
}

} // namespace

void MediaEndpoints::install(StandInServer &server, const std::string &mediaFolder)
{
    server.route("GET", R"(/media/(.+))", "media",
                 [mediaFolder](const httplib::Request &request, httplib::Response &response) {
                     serveMedia(request, response, mediaFolder);
                 });
    server.route("GET", "/probe", "probe",
                 [](const httplib::Request &, httplib::Response &response) {
                     response.status = 200;
                     response.set_content("", "text/plain");
                 });
}

} // namespace ProcessingServer
