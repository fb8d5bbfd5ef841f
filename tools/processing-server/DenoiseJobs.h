#pragma once

#include "CannedReplies.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace ProcessingServer {

// The noise-reduction jobs of the stand-in server: each upload's audio is
// stored and denoised with ffmpeg in the background through one filter. A
// job answers "running" while that runs and for as many status questions as
// scripted, then "done" with the address of its audio. Tests queue canned
// replies for the upload and status endpoints. Thread-safe.
class DenoiseJobs : public CannedReplies, public std::enable_shared_from_this<DenoiseJobs>
{
public:
    // The stand-in's noise reduction, an ffmpeg audio filter; the program's
    // demo samples are made with it too (TARNWICK_DENOISE_FILTER in the top
    // CMakeLists.txt).
    static constexpr const char *filter = TARNWICK_DENOISE_FILTER;

    DenoiseJobs();
    ~DenoiseJobs();

    // Stores the uploaded audio and starts denoising it; the job's id.
    std::int64_t create(const std::string &audio);
    // The job's status record with the audio's address under base; absent
    // for an unknown job.
    std::optional<nlohmann::json> statusRecord(std::int64_t id, const std::string &base);
    // The denoised file, when made.
    std::optional<std::filesystem::path> audio(std::int64_t id);

    // Running answers every job gives before its own (-1: always running),
    // with this progress.
    void scriptRunning(int answers, int progress);

    nlohmann::json counters() const;
    void countAudioDownload();

    static nlohmann::json infoRecord(std::int64_t id, const nlohmann::json &audio,
                                     int conversionStatus, int progress);

private:
    struct Job
    {
        std::filesystem::path folder;
        int statusAnswers = 0;
        bool ready = false;
        bool failed = false;
    };

    void denoise(std::int64_t id, std::filesystem::path folder);

    mutable std::mutex m_mutex;
    std::filesystem::path m_root;
    std::int64_t m_nextId = 301;
    std::map<std::int64_t, Job> m_jobs;
    int m_runningAnswers = 0;
    int m_runningProgress = 40;
    int m_uploads = 0;
    int m_statusChecks = 0;
    int m_audioDownloads = 0;
};

} // namespace ProcessingServer
