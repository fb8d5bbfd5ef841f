#include "StemInput.h"

#include "StemDecoder.h"

#include <algorithm>

namespace QuillfernKit {

namespace {

// Far more than a stretcher ever holds plus the lead it is given.
constexpr int historyFrames = 32768;

} // namespace

StemInput::StemInput(StemDecoder &decoder)
    : m_decoder(decoder), m_history(historyFrames),
      m_block(StemBlock::maxFrames * StemBlock::channels, 0.0f)
{
}

void StemInput::start(std::uint64_t schedule)
{
    m_schedule = schedule;
    m_ended = false;
    m_blockOffset = 0;
    m_history.clear();
}

bool StemInput::fetch(long long end)
{
    while (m_history.total() < end) {
        const auto frames =
            static_cast<int>(std::min<long long>(end - m_history.total(), StemBlock::maxFrames));
        if (m_ended) {
            std::fill_n(m_block.begin(), frames * StemBlock::channels, 0.0f);
        } else if (framesReady(frames) < frames) {
            return false;
        } else {
            copyFrames(frames);
        }
        m_history.append(m_block.data(), frames);
    }
    return true;
}

void StemInput::recall(long long first, int frames, float *out) const
{
    m_history.copy(first, frames, out);
}

// Frames of the current schedule waiting in the queue, up to `wanted`;
// `wanted` when the stem's end is among them. Drops the blocks of earlier
// schedules on the way.
int StemInput::framesReady(int wanted)
{
    StemBlockQueue &queue = m_decoder.queue();
    while (const StemBlock *front = queue.front()) {
        if (front->schedule >= m_schedule) {
            break;
        }
        queue.pop();
        m_blockOffset = 0;
    }
    int ready = -m_blockOffset;
    for (std::size_t index = 0; ready < wanted; ++index) {
        const StemBlock *block = queue.peek(index);
        if (!block || block->schedule != m_schedule) {
            break;
        }
        ready += block->frames;
        if (block->endOfStem) {
            return wanted;
        }
    }
    return std::min(ready, wanted);
}

// Moves `frames` frames from the queue into the block buffer, silence after
// the stem's end.
void StemInput::copyFrames(int frames)
{
    StemBlockQueue &queue = m_decoder.queue();
    float *target = m_block.data();
    int copied = 0;
    while (copied < frames) {
        const StemBlock *block = queue.front();
        const int take = std::min(frames - copied, block->frames - m_blockOffset);
        std::copy_n(block->samples.data() + m_blockOffset * StemBlock::channels,
                    take * StemBlock::channels, target + copied * StemBlock::channels);
        copied += take;
        m_blockOffset += take;
        if (m_blockOffset < block->frames) {
            continue;
        }
        const bool endOfStem = block->endOfStem;
        queue.pop();
        m_blockOffset = 0;
        if (endOfStem) {
            m_ended = true;
            std::fill(target + copied * StemBlock::channels, target + frames * StemBlock::channels,
                      0.0f);
            return;
        }
    }
}

} // namespace QuillfernKit
