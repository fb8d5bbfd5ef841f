#include "SeparationJobs.h"

#include "JobTools.h"

#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

namespace ProcessingServer {

SeparationJobs::SeparationJobs() : m_root(makeJobsFolder("separation-jobs")) {}

SeparationJobs::~SeparationJobs()
{
    std::error_code error;
    std::filesystem::remove_all(m_root, error);
}

std::int64_t SeparationJobs::create(const std::string &audio, const std::string &fileName)
{
    std::int64_t id = 0;
    std::filesystem::path folder;
    {
        const std::lock_guard lock(m_mutex);
        id = m_nextId++;
        ++m_uploads;
        folder = m_root / std::to_string(id);
        m_jobs[id] = Job{folder, false, false};
    }
    std::filesystem::create_directories(folder);
    const std::string extension = std::filesystem::path(fileName).extension().string();
    std::ofstream(folder / ("input" + extension), std::ios::binary) << audio;
    std::thread([self = shared_from_this(), id, folder] { self->makeStems(id, folder); }).detach();
    return id;
}

void SeparationJobs::makeStems(std::int64_t id, std::filesystem::path folder)
{
    std::string input;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        input = entry.path().string();
    }
    const auto stem = [&](const char *filter, const char *name) {
        return runFFmpeg({"-i", input, "-af", filter, "-ac", "2", "-c:a", "libmp3lame", "-b:a",
                          "96k", (folder / name).string()});
    };
    // The centre of the stereo image is what both channels share; the sides
    // are what tells them apart.
    const bool made =
        stem("aformat=channel_layouts=stereo,pan=mono|c0=0.5*c0+0.5*c1", "vocal.mp3") &&
        stem("aformat=channel_layouts=stereo,pan=mono|c0=0.5*c0-0.5*c1", "instrument.mp3");
    const std::lock_guard lock(m_mutex);
    Job &job = m_jobs[id];
    job.ready = made;
    job.failed = !made;
}

nlohmann::json SeparationJobs::infoRecord(std::int64_t id, const nlohmann::json &vocal,
                                          const nlohmann::json &music, int conversionStatus,
                                          int progress)
{
    return {{"id", id},
            {"output_vocal_audio", vocal},
            {"output_instrument_audio", music},
            {"is_downloadable", conversionStatus == 3},
            {"expire_in", 86400},
            {"progress_percentage", progress},
            {"conversion_status", conversionStatus},
            {"in_queue", 0},
            {"user_feedback", nullptr},
            {"ml_model",
             {{"id", 1},
              {"title", "Stand-in"},
              {"short_description", "Centre and sides of the stereo image"},
              {"is_beta", false}}},
            {"created_at", "2024-01-01T00:00:00Z"}};
}

std::optional<nlohmann::json> SeparationJobs::statusRecord(std::int64_t id, const std::string &base)
{
    const std::lock_guard lock(m_mutex);
    ++m_statusChecks;
    const auto it = m_jobs.find(id);
    if (it == m_jobs.end()) {
        return std::nullopt;
    }
    if (it->second.failed) {
        return infoRecord(id, nullptr, nullptr, 5, 0);
    }
    if (!it->second.ready) {
        return infoRecord(id, nullptr, nullptr, 1, 50);
    }
    const std::string media = base + "/media/" + std::to_string(id) + "/";
    return infoRecord(id, media + "vocal.mp3", media + "instrument.mp3", 3, 100);
}

std::optional<std::filesystem::path> SeparationJobs::stem(std::int64_t id, const std::string &kind)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_jobs.find(id);
    if (it == m_jobs.end() || !it->second.ready) {
        return std::nullopt;
    }
    return it->second.folder / (kind + ".mp3");
}

void SeparationJobs::countStemDownload()
{
    const std::lock_guard lock(m_mutex);
    ++m_stemDownloads;
}

nlohmann::json SeparationJobs::counters() const
{
    const std::lock_guard lock(m_mutex);
    return {{"uploads", m_uploads},
            {"statusChecks", m_statusChecks},
            {"stemDownloads", m_stemDownloads}};
}

} // namespace ProcessingServer
