#include "DenoiseJobs.h"

#include "JobTools.h"

#include <cstdlib>
#include <fstream>
#include <thread>

namespace ProcessingServer {

DenoiseJobs::DenoiseJobs() : m_root(makeJobsFolder("denoise-jobs")) {}

DenoiseJobs::~DenoiseJobs()
{
    std::error_code error;
    std::filesystem::remove_all(m_root, error);
}

std::int64_t DenoiseJobs::create(const std::string &audio)
{
    std::int64_t id = 0;
    std::filesystem::path folder;
    {
        const std::lock_guard lock(m_mutex);
        id = m_nextId++;
        ++m_uploads;
        folder = m_root / std::to_string(id);
        m_jobs[id] = Job{folder};
    }
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "input.mp3", std::ios::binary) << audio;
    std::thread([self = shared_from_this(), id, folder] { self->denoise(id, folder); }).detach();
    return id;
}

void DenoiseJobs::denoise(std::int64_t id, std::filesystem::path folder)
{
    const bool made =
        runFFmpeg({"-i", (folder / "input.mp3").string(), "-af", filter, "-c:a", "libmp3lame",
                   "-b:a", "128k", (folder / "denoised_audio.mp3").string()});
    const std::lock_guard lock(m_mutex);
    Job &job = m_jobs[id];
    job.ready = made;
    job.failed = !made;
}

nlohmann::json DenoiseJobs::infoRecord(std::int64_t id, const nlohmann::json &audio,
                                       int conversionStatus, int progress)
{
    return {{"id", id},
            {"output_audio", audio},
            {"is_downloadable", conversionStatus == 3},
            {"expire_in", 86400},
            {"progress_percentage", progress},
            {"conversion_status", conversionStatus},
            {"in_queue", 0},
            {"user_feedback", nullptr},
            {"ml_model",
             {{"id", 2},
              {"title", "Stand-in"},
              {"short_description", "ffmpeg's FFT denoiser"},
              {"is_beta", false},
              {"denoising_time_factor", nullptr}}},
            {"created_at", "2024-01-01T00:00:00Z"}};
}

std::optional<nlohmann::json> DenoiseJobs::statusRecord(std::int64_t id, const std::string &base)
{
    const std::lock_guard lock(m_mutex);
    ++m_statusChecks;
    const auto it = m_jobs.find(id);
    if (it == m_jobs.end()) {
        return std::nullopt;
    }
    Job &job = it->second;
    const bool scripted = m_runningAnswers < 0 || job.statusAnswers < m_runningAnswers;
    ++job.statusAnswers;
    if (job.failed) {
        return infoRecord(id, nullptr, 5, 0);
    }
    if (scripted || !job.ready) {
        return infoRecord(id, nullptr, 1, m_runningProgress);
    }
    return infoRecord(id, base + "/denoised/" + std::to_string(id) + "/denoised_audio.mp3", 3, 100);
}

std::optional<std::filesystem::path> DenoiseJobs::audio(std::int64_t id)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_jobs.find(id);
    if (it == m_jobs.end() || !it->second.ready) {
        return std::nullopt;
    }
    return it->second.folder / "denoised_audio.mp3";
}

void DenoiseJobs::scriptRunning(int answers, int progress)
{
    const std::lock_guard lock(m_mutex);
    m_runningAnswers = answers;
    m_runningProgress = progress;
}

void DenoiseJobs::countAudioDownload()
{
    const std::lock_guard lock(m_mutex);
    ++m_audioDownloads;
}

nlohmann::json DenoiseJobs::counters() const
{
    const std::lock_guard lock(m_mutex);
    return {{"uploads", m_uploads},
            {"statusChecks", m_statusChecks},
            {"audioDownloads", m_audioDownloads}};
}

} // namespace ProcessingServer
