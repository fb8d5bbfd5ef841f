#include "StemMixGraph.h"

#include "StemDecoder.h"

#include <algorithm>
#include <cmath>

namespace QuillfernKit {

namespace {

// Schedule ids count up; the lowest bit tells whether the schedule plays the
// stems (set) or is the empty schedule that only silences them.
constexpr std::uint64_t playsStems = 1;

// Frames of the sum kept for restarting or leaving the tempo stage; far more
// than the stage ever holds.
constexpr int historyFrames = 32768;
constexpr int padFrames = 8192;

using Stretcher = RubberBand::RubberBandStretcher;

// The short window keeps the delay left after compensation within a
// millisecond or two at every pitch.
Stretcher::Options engineOptions(bool finerEngine)
{
    return Stretcher::OptionWindowShort |
           (finerEngine ? Stretcher::OptionEngineFiner : Stretcher::OptionEngineFaster);
}

// Pitch changes while playing stay smooth with the consistent method.
Stretcher::Options pitchStageOptions(bool finerEngine)
{
    return engineOptions(finerEngine) | Stretcher::OptionPitchHighConsistency;
}

// The tempo stage never changes pitch, so it needs no resampler.
Stretcher::Options tempoStageOptions(bool finerEngine)
{
    return engineOptions(finerEngine) | Stretcher::OptionPitchHighSpeed;
}

} // namespace

StemMixGraph::StemMixGraph(StemDecoder &vocalsDecoder, StemDecoder &instrumentsDecoder,
                           int sampleRate, bool finerEngine)
    : m_sampleRate(sampleRate), m_pitchStages{CompensatedStretcher(sampleRate, maxBlockFrames,
                                                                   pitchStageOptions(finerEngine)),
                                              CompensatedStretcher(sampleRate, maxBlockFrames,
                                                                   pitchStageOptions(finerEngine))},
      m_tempoStage(sampleRate, maxBlockFrames, tempoStageOptions(finerEngine)),
      m_sum(maxBlockFrames * StemBlock::channels, 0.0f),
      m_tempoInput(maxBlockFrames * StemBlock::channels, 0.0f), m_history(historyFrames),
      m_pad(padFrames * StemBlock::channels, 0.0f)
{
    for (CompensatedStretcher &stage : m_pitchStages) {
        stage.reserve(1.0, 1.0, 1.0 / maxPitchScale, maxPitchScale);
    }
    m_tempoStage.reserve(1.0 / maxTempo, 1.0 / minTempo, 1.0, 1.0);
    m_stems[vocals].decoder = &vocalsDecoder;
    m_stems[instruments].decoder = &instrumentsDecoder;
    for (int stem = 0; stem < 2; ++stem) {
        m_stems[stem].input.assign(maxBlockFrames * StemBlock::channels, 0.0f);
        m_volumes[stem].store(1.0f);
        m_pitchScales[stem].store(1.0);
    }
}

void StemMixGraph::setPitchScale(Stem stem, double scale)
{
    if (!std::isnan(scale)) {
        m_pitchScales[stem].store(std::clamp(scale, 1.0 / maxPitchScale, maxPitchScale));
    }
}

void StemMixGraph::setTempo(double tempo)
{
    if (!std::isnan(tempo)) {
        m_tempo.store(std::clamp(tempo, minTempo, maxTempo));
    }
}

void StemMixGraph::schedule(double seconds)
{
    m_nextSchedule += 2;
    const std::uint64_t schedule = m_nextSchedule | playsStems;
    m_schedule.store(schedule, std::memory_order_release);
    for (StemState &state : m_stems) {
        state.decoder->schedule(schedule, seconds);
    }
}

void StemMixGraph::unschedule()
{
    m_nextSchedule += 2;
    m_schedule.store(m_nextSchedule, std::memory_order_release);
}

long long StemMixGraph::playedFrames() const
{
    const auto requested = m_schedule.load(std::memory_order_acquire);
    if (m_clockSchedule.load(std::memory_order_acquire) != requested) {
        return 0;
    }
    return m_clockFrames.load(std::memory_order_acquire);
}

int StemMixGraph::render(float *out, int frames)
{
    std::fill(out, out + frames * StemBlock::channels, 0.0f);
    const auto schedule = m_schedule.load(std::memory_order_acquire);
    if (schedule != m_currentSchedule) {
        takeSchedule(schedule);
    }
    if ((schedule & playsStems) == 0 || !m_playing.load(std::memory_order_acquire)) {
        return frames;
    }
    applyRatios();
    for (int done = 0; done < frames;) {
        const int chunk = std::min(maxBlockFrames, frames - done);
        if (!renderChunk(out + done * StemBlock::channels, chunk)) {
            return done;
        }
        done += chunk;
    }
    return frames;
}

void StemMixGraph::takeSchedule(std::uint64_t schedule)
{
    m_currentSchedule = schedule;
    m_appliedTempo = m_tempo.load();
    m_history.clear();
    m_cursor = 0;
    m_tempoBypassed = m_appliedTempo == 1.0;
    if (!m_tempoBypassed) {
        m_tempoStage.restart(1.0 / m_appliedTempo, 1.0);
    }
    for (int stem = 0; stem < 2; ++stem) {
        m_stems[stem].ended = false;
        m_stems[stem].blockOffset = 0;
        m_appliedPitchScales[stem] = m_pitchScales[stem].load();
        m_pitchStages[stem].restart(1.0, m_appliedPitchScales[stem]);
    }
    m_clock = 0.0;
    m_clockFrames.store(0, std::memory_order_release);
    m_clockSchedule.store(schedule, std::memory_order_release);
}

void StemMixGraph::applyRatios()
{
    m_appliedTempo = m_tempo.load();
    const bool bypass = m_appliedTempo == 1.0;
    if (bypass && !m_tempoBypassed) {
        // What the tempo stage has taken in but not given out yet goes out
        // again from the history.
        m_cursor = std::max(m_history.oldest(), std::llround(m_clock));
        m_tempoBypassed = true;
    } else if (!bypass && m_tempoBypassed) {
        restartTempoStage();
        m_tempoBypassed = false;
    } else if (!bypass) {
        m_tempoStage.setRatios(1.0 / m_appliedTempo, 1.0);
    }
    for (int stem = 0; stem < 2; ++stem) {
        m_appliedPitchScales[stem] = m_pitchScales[stem].load();
        m_pitchStages[stem].setRatios(1.0, m_appliedPitchScales[stem]);
    }
}

// Starts the tempo stage on the audio just before the cursor.
void StemMixGraph::restartTempoStage()
{
    m_history.copy(m_cursor - padFrames, padFrames, m_pad.data());
    m_tempoStage.restart(1.0 / m_appliedTempo, 1.0, m_pad.data(), padFrames);
}

bool StemMixGraph::renderChunk(float *out, int frames)
{
    if (m_tempoBypassed) {
        if (!takeSum(out, frames)) {
            return false;
        }
    } else if (!renderTempoChunk(out, frames)) {
        return false;
    }
    m_clock += frames * m_appliedTempo;
    m_clockFrames.store(std::llround(m_clock), std::memory_order_release);
    return true;
}

bool StemMixGraph::renderTempoChunk(float *out, int frames)
{
    while (const int wanted = m_tempoStage.inputWanted(frames)) {
        if (!takeSum(m_tempoInput.data(), wanted)) {
            return false;
        }
        m_tempoStage.feed(m_tempoInput.data(), wanted);
    }
    m_tempoStage.addOutput(out, frames, 1.0f);
    return true;
}

// The next `frames` frames of the sum at the cursor, from the history or
// mixed now; false when a decoder has not caught up.
bool StemMixGraph::takeSum(float *out, int frames)
{
    while (m_history.total() < m_cursor + frames) {
        const auto missing = static_cast<int>(m_cursor + frames - m_history.total());
        if (!mixStems(std::min(missing, maxBlockFrames))) {
            return false;
        }
    }
    m_history.copy(m_cursor, frames, out);
    m_cursor += frames;
    return true;
}

// Mixes `frames` new frames of the stems into the history.
bool StemMixGraph::mixStems(int frames)
{
    if (!fill(vocals, frames) || !fill(instruments, frames)) {
        return false;
    }
    std::fill(m_sum.begin(), m_sum.end(), 0.0f);
    for (int stem = 0; stem < 2; ++stem) {
        m_pitchStages[stem].addOutput(m_sum.data(), frames, m_volumes[stem].load());
    }
    m_history.append(m_sum.data(), frames);
    return true;
}

// Feeds the stem's pitch stage until it can give `frames` frames; false when
// its decoder has not delivered enough yet.
bool StemMixGraph::fill(Stem stem, int frames)
{
    StemState &state = m_stems[stem];
    while (const int wanted = m_pitchStages[stem].inputWanted(frames)) {
        if (state.ended) {
            m_pitchStages[stem].feed(nullptr, wanted);
            continue;
        }
        if (!pull(state, wanted)) {
            return false;
        }
        m_pitchStages[stem].feed(state.input.data(), wanted);
    }
    return true;
}

bool StemMixGraph::pull(StemState &state, int frames)
{
    if (framesReady(state, frames) < frames) {
        return false;
    }
    copyFrames(state, frames);
    return true;
}

// Frames of the current schedule waiting in the stem's queue, up to
// `wanted`; `wanted` when the stem's end is among them. Drops the blocks of
// earlier schedules on the way.
int StemMixGraph::framesReady(StemState &state, int wanted)
{
    StemBlockQueue &queue = state.decoder->queue();
    while (const StemBlock *front = queue.front()) {
        if (front->schedule >= m_currentSchedule) {
            break;
        }
        queue.pop();
        state.blockOffset = 0;
    }
    int ready = -state.blockOffset;
    for (std::size_t index = 0; ready < wanted; ++index) {
        const StemBlock *block = queue.peek(index);
        if (!block || block->schedule != m_currentSchedule) {
            break;
        }
        ready += block->frames;
        if (block->endOfStem) {
            return wanted;
        }
    }
    return std::min(ready, wanted);
}

void StemMixGraph::copyFrames(StemState &state, int frames)
{
    StemBlockQueue &queue = state.decoder->queue();
    float *target = state.input.data();
    int copied = 0;
    while (copied < frames) {
        const StemBlock *block = queue.front();
        const int take = std::min(frames - copied, block->frames - state.blockOffset);
        std::copy_n(block->samples.data() + state.blockOffset * StemBlock::channels,
                    take * StemBlock::channels, target + copied * StemBlock::channels);
        copied += take;
        state.blockOffset += take;
        if (state.blockOffset < block->frames) {
            continue;
        }
        const bool endOfStem = block->endOfStem;
        queue.pop();
        state.blockOffset = 0;
        if (endOfStem) {
            state.ended = true;
            std::fill(target + copied * StemBlock::channels, target + frames * StemBlock::channels,
                      0.0f);
            return;
        }
    }
}

} // namespace QuillfernKit
