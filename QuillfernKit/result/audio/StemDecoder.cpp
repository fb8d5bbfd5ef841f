#include "StemDecoder.h"

#include "StemDecoding.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace QuillfernKit {

namespace {

constexpr auto queueFullPause = std::chrono::milliseconds(2);

} // namespace

StemDecoder::StemDecoder(const std::string &path, int outputSampleRate) : m_path(path)
{
    try {
        m_decoding = StemDecoding::open(path, outputSampleRate);
    } catch (const std::runtime_error &error) {
        throw Error(error.what());
    }
    m_nativeSampleRate = m_decoding->nativeSampleRate();
    m_nativeFrames = m_decoding->nativeFrames();
    m_thread = std::thread([this] { run(); });
}

StemDecoder::~StemDecoder()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void StemDecoder::schedule(std::uint64_t schedule, double seconds)
{
    {
        std::lock_guard lock(m_mutex);
        m_scheduleSeconds = seconds;
        m_schedule.store(schedule, std::memory_order_release);
    }
    m_wake.notify_all();
}

// Waits until a schedule other than `current` arrives; false on quit.
bool StemDecoder::waitForSchedule(std::uint64_t current)
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [&] { return m_quit || m_schedule.load() != current; });
    return !m_quit;
}

void StemDecoder::run()
{
    std::uint64_t current = 0;
    while (waitForSchedule(current)) {
        double seconds = 0.0;
        {
            std::lock_guard lock(m_mutex);
            current = m_schedule.load();
            seconds = m_scheduleSeconds;
        }
        decodeSchedule(current, seconds);
    }
}

// Decodes from `seconds` into blocks of `schedule` until the stem ends, a new
// schedule arrives or the decoder quits.
void StemDecoder::decodeSchedule(std::uint64_t schedule, double seconds)
{
    m_decoding->seek(seconds);
    std::vector<float> pending;
    pending.reserve(StemBlock::maxFrames * StemBlock::channels * 8);
    size_t offset = 0;
    bool more = true;
    const auto superseded = [&] {
        return m_quit.load() || m_schedule.load(std::memory_order_acquire) != schedule;
    };
    while (!superseded()) {
        const size_t pendingFrames = (pending.size() - offset) / StemBlock::channels;
        if (more && pendingFrames < StemBlock::maxFrames) {
            pending.erase(pending.begin(), pending.begin() + static_cast<long>(offset));
            offset = 0;
            more = m_decoding->decodeMore(pending);
            continue;
        }
        StemBlock *block = m_queue.slotToFill();
        if (!block) {
            std::this_thread::sleep_for(queueFullPause);
            continue;
        }
        const int frames = static_cast<int>(std::min<size_t>(pendingFrames, StemBlock::maxFrames));
        std::memcpy(block->samples.data(), pending.data() + offset,
                    sizeof(float) * static_cast<size_t>(frames) * StemBlock::channels);
        offset += static_cast<size_t>(frames) * StemBlock::channels;
        block->schedule = schedule;
        block->frames = frames;
        const bool endOfStem = !more && static_cast<size_t>(frames) == pendingFrames;
        block->endOfStem = endOfStem;
        m_queue.publish();
        if (endOfStem) {
            return;
        }
    }
}

} // namespace QuillfernKit
