#pragma once

#include "StemBlockQueue.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace QuillfernKit {

class StemDecoding;

// Decodes one stem file on its own thread into interleaved float stereo at
// the output's rate and hands it to the render thread through a block queue.
// The file is read as it plays, never whole. Seeks arrive as schedules: a
// schedule names the time to start from, and every block decoded for it
// carries its id, so the render thread can tell stale blocks from fresh ones.
class StemDecoder
{
public:
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // Opens the file and starts the thread, which waits for a schedule.
    // Throws Error when the file holds no decodable audio. An output rate of
    // 0 keeps the file's own rate.
    StemDecoder(const std::string &path, int outputSampleRate);
    ~StemDecoder();
    StemDecoder(const StemDecoder &) = delete;
    StemDecoder &operator=(const StemDecoder &) = delete;

    const std::string &path() const { return m_path; }
    int nativeSampleRate() const { return m_nativeSampleRate; }
    // Length in frames at the native rate, as the file states it.
    long long nativeFrames() const { return m_nativeFrames; }

    // Any thread but the render thread: decode from `seconds` on, tagging
    // blocks with `schedule` (non-zero, increasing).
    void schedule(std::uint64_t schedule, double seconds);

    StemBlockQueue &queue() { return m_queue; }

private:
    void run();
    bool waitForSchedule(std::uint64_t current);
    void decodeSchedule(std::uint64_t schedule, double seconds);

    std::string m_path;
    int m_nativeSampleRate = 0;
    long long m_nativeFrames = 0;
    std::unique_ptr<StemDecoding> m_decoding;
    StemBlockQueue m_queue;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<std::uint64_t> m_schedule{0};
    double m_scheduleSeconds = 0.0;
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};

} // namespace QuillfernKit
