#pragma once

#include "CannedReplies.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace ProcessingServer {

// The separation jobs of the stand-in server: each upload's audio is stored,
// and its stems are made from it with ffmpeg in the background (the centre
// of the stereo image as the vocals, the sides as the music). Tests queue
// canned replies for the upload and status endpoints. Thread-safe.
class SeparationJobs : public CannedReplies, public std::enable_shared_from_this<SeparationJobs>
{
public:
    SeparationJobs();
    ~SeparationJobs();

    // Stores the uploaded audio and starts making its stems; the job's id.
    std::int64_t create(const std::string &audio, const std::string &fileName);
    // The job's status record with stem addresses under base; absent for an
    // unknown job.
    std::optional<nlohmann::json> statusRecord(std::int64_t id, const std::string &base);
    // The stem file, when made.
    std::optional<std::filesystem::path> stem(std::int64_t id, const std::string &kind);

    nlohmann::json counters() const;
    void countStemDownload();

    static nlohmann::json infoRecord(std::int64_t id, const nlohmann::json &vocal,
                                     const nlohmann::json &music, int conversionStatus,
                                     int progress);

private:
    struct Job
    {
        std::filesystem::path folder;
        bool ready = false;
        bool failed = false;
    };

    void makeStems(std::int64_t id, std::filesystem::path folder);

    mutable std::mutex m_mutex;
    std::filesystem::path m_root;
    std::int64_t m_nextId = 101;
    std::map<std::int64_t, Job> m_jobs;
    int m_uploads = 0;
    int m_statusChecks = 0;
    int m_stemDownloads = 0;
};

} // namespace ProcessingServer
