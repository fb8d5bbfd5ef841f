#pragma once

#include "CompensatedStretcher.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace QuillfernKit {

// Stretchers started on the control thread for the render thread, which
// never starts one itself (starting allocates inside Rubber Band). For each
// stem the control thread leaves one stretcher started at the ratios it is
// about to ask for; the render thread takes it when it applies them and
// gives back the ones it has finished with, which the control thread starts
// again later. Neither side waits for the other.
class StretcherPool
{
public:
    static constexpr int stems = 2;

    // Stretchers of the mixer's voices, with the finer engine or the faster
    // one, reserved for every ratio pair up to these extremes.
    StretcherPool(int sampleRate, int maxBlockFrames, bool finerEngine, double minTimeRatio,
                  double maxTimeRatio, double maxPitchScale);
    ~StretcherPool();
    StretcherPool(const StretcherPool &) = delete;
    StretcherPool &operator=(const StretcherPool &) = delete;

    // Control thread: leaves a stretcher started at these ratios for `stem`.
    void prepare(int stem, double timeRatio, double pitchScale);

    // Render thread: the stretcher left for `stem` if it was started at these
    // ratios, else null.
    CompensatedStretcher *take(int stem, double timeRatio, double pitchScale);
    // Render thread: leaves a taken stretcher for `stem` again, unless a
    // newer one is waiting.
    void putBack(int stem, CompensatedStretcher *stretcher);
    // Render thread: a stretcher no longer used.
    void giveBack(CompensatedStretcher *stretcher);

private:
    static constexpr std::size_t returnCapacity = 64;

    CompensatedStretcher *freeStretcher();
    void collectReturned();

    int m_sampleRate;
    int m_maxBlockFrames;
    bool m_finerEngine;
    double m_minTimeRatio;
    double m_maxTimeRatio;
    double m_maxPitchScale;

    // Control thread only.
    std::vector<std::unique_ptr<CompensatedStretcher>> m_all;
    std::vector<CompensatedStretcher *> m_free;

    std::array<std::atomic<CompensatedStretcher *>, stems> m_waiting{};
    // Given back by the render thread, for the control thread to collect.
    std::array<std::atomic<CompensatedStretcher *>, returnCapacity> m_returned{};
    alignas(64) std::atomic<std::size_t> m_returnHead{0};
    alignas(64) std::atomic<std::size_t> m_returnTail{0};
};

} // namespace QuillfernKit
