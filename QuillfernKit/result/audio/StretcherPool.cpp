#include "StretcherPool.h"

namespace QuillfernKit {

StretcherPool::StretcherPool(int sampleRate, int maxBlockFrames, bool finerEngine,
                             double minTimeRatio, double maxTimeRatio, double maxPitchScale)
    : m_sampleRate(sampleRate), m_maxBlockFrames(maxBlockFrames), m_finerEngine(finerEngine),
      m_minTimeRatio(minTimeRatio), m_maxTimeRatio(maxTimeRatio), m_maxPitchScale(maxPitchScale)
{
}

StretcherPool::~StretcherPool() = default;

void StretcherPool::prepare(int stem, double timeRatio, double pitchScale)
{
    collectReturned();
    CompensatedStretcher *stretcher = freeStretcher();
    stretcher->start(timeRatio, pitchScale);
    if (CompensatedStretcher *unused =
            m_waiting[stem].exchange(stretcher, std::memory_order_acq_rel)) {
        m_free.push_back(unused);
    }
}

// Takes the waiting stretcher first, so that nothing else touches it while
// its ratios are compared.
CompensatedStretcher *StretcherPool::take(int stem, double timeRatio, double pitchScale)
{
    CompensatedStretcher *waiting = m_waiting[stem].exchange(nullptr, std::memory_order_acq_rel);
    if (!waiting) {
        return nullptr;
    }
    if (waiting->timeRatio() == timeRatio && waiting->pitchScale() == pitchScale) {
        return waiting;
    }
    putBack(stem, waiting);
    return nullptr;
}

void StretcherPool::putBack(int stem, CompensatedStretcher *stretcher)
{
    CompensatedStretcher *empty = nullptr;
    if (!m_waiting[stem].compare_exchange_strong(empty, stretcher, std::memory_order_acq_rel)) {
        giveBack(stretcher);
    }
}

void StretcherPool::giveBack(CompensatedStretcher *stretcher)
{
    const std::size_t head = m_returnHead.load(std::memory_order_relaxed);
    if (head - m_returnTail.load(std::memory_order_acquire) >= returnCapacity) {
        // The control thread collects at every prepare, so this stays
        // empty enough; a stretcher left out is still owned by the pool.
        return;
    }
    m_returned[head % returnCapacity].store(stretcher, std::memory_order_relaxed);
    m_returnHead.store(head + 1, std::memory_order_release);
}

void StretcherPool::collectReturned()
{
    const std::size_t head = m_returnHead.load(std::memory_order_acquire);
    for (std::size_t tail = m_returnTail.load(std::memory_order_relaxed); tail != head; ++tail) {
        m_free.push_back(m_returned[tail % returnCapacity].load(std::memory_order_relaxed));
        m_returnTail.store(tail + 1, std::memory_order_release);
    }
}

CompensatedStretcher *StretcherPool::freeStretcher()
{
    if (!m_free.empty()) {
        CompensatedStretcher *stretcher = m_free.back();
        m_free.pop_back();
        return stretcher;
    }
    auto stretcher =
        std::make_unique<CompensatedStretcher>(m_sampleRate, m_maxBlockFrames, m_finerEngine);
    stretcher->reserve(m_minTimeRatio, m_maxTimeRatio, 1.0 / m_maxPitchScale, m_maxPitchScale);
    m_all.push_back(std::move(stretcher));
    return m_all.back().get();
}

} // namespace QuillfernKit
