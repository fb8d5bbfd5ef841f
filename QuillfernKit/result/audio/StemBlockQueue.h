#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace QuillfernKit {

// One stretch of decoded stereo audio, tagged with the schedule it belongs to.
struct StemBlock
{
    static constexpr int maxFrames = 1024;
    static constexpr int channels = 2;

    std::uint64_t schedule = 0;
    int frames = 0;
    // The stem has nothing after this block (frames may be 0).
    bool endOfStem = false;
    std::array<float, maxFrames * channels> samples{};
};

// Single-producer single-consumer queue of decoded blocks between a stem's
// decoder thread and the render thread. Both sides only ever touch their own
// index and never wait or allocate; the slots are allocated once.
class StemBlockQueue
{
public:
    static constexpr std::size_t capacity = 64;

    StemBlockQueue() : m_slots(std::make_unique<StemBlock[]>(capacity)) {}

    // Producer: the free slot to fill, or null when the queue is full.
    StemBlock *slotToFill()
    {
        const auto head = m_head.load(std::memory_order_relaxed);
        if (head - m_tail.load(std::memory_order_acquire) >= capacity) {
            return nullptr;
        }
        return &m_slots[head % capacity];
    }
    // Producer: hands the slot returned by slotToFill() to the consumer.
    void publish()
    {
        m_head.store(m_head.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }

    // Consumer: the oldest block, or null when the queue is empty.
    StemBlock *front()
    {
        const auto tail = m_tail.load(std::memory_order_relaxed);
        if (tail == m_head.load(std::memory_order_acquire)) {
            return nullptr;
        }
        return &m_slots[tail % capacity];
    }
    // Consumer: the block after `offset` blocks from the front, or null.
    StemBlock *peek(std::size_t offset)
    {
        const auto tail = m_tail.load(std::memory_order_relaxed);
        if (tail + offset >= m_head.load(std::memory_order_acquire)) {
            return nullptr;
        }
        return &m_slots[(tail + offset) % capacity];
    }
    // Consumer: releases the front block to the producer.
    void pop()
    {
        m_tail.store(m_tail.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }

private:
    std::unique_ptr<StemBlock[]> m_slots;
    alignas(64) std::atomic<std::size_t> m_head{0};
    alignas(64) std::atomic<std::size_t> m_tail{0};
};

} // namespace QuillfernKit
