#include "StemMixGraph.h"

#include "StemDecoder.h"

#include <algorithm>
#include <cmath>

namespace QuillfernKit {

namespace {

// Schedule ids count up; the lowest bit tells whether the schedule plays the
// stems (set) or is the empty schedule that only silences them.
constexpr std::uint64_t playsStems = 1;

} // namespace

StemMixGraph::StemMixGraph(StemDecoder &vocalsDecoder, StemDecoder &instrumentsDecoder,
                           int sampleRate, bool finerEngine)
    : m_sampleRate(sampleRate), m_pool(sampleRate, maxBlockFrames, finerEngine, 1.0 / maxTempo,
                                       1.0 / minTempo, maxPitchScale),
      m_voices{StemVoice(vocalsDecoder, m_pool), StemVoice(instrumentsDecoder, m_pool)}
{
    for (int stem = 0; stem < 2; ++stem) {
        m_volumes[stem].store(1.0f);
        m_pitchScales[stem].store(1.0);
    }
}

// The ratios are published after their stretchers, so that the render
// thread finds the stretchers waiting when it sees the ratios; a value
// already asked for needs no new stretchers.
void StemMixGraph::setPitchScale(Stem stem, double scale)
{
    if (std::isnan(scale)) {
        return;
    }
    const double clamped = std::clamp(scale, 1.0 / maxPitchScale, maxPitchScale);
    if (clamped != m_requestedPitchScales[stem]) {
        m_requestedPitchScales[stem] = clamped;
        prepareStretchers();
        m_pitchScales[stem].store(clamped);
    }
}

void StemMixGraph::setTempo(double tempo)
{
    if (std::isnan(tempo)) {
        return;
    }
    const double clamped = std::clamp(tempo, minTempo, maxTempo);
    if (clamped != m_requestedTempo) {
        m_requestedTempo = clamped;
        prepareStretchers();
        m_tempo.store(clamped);
    }
}

// Every change and every schedule starts both voices afresh.
void StemMixGraph::prepareStretchers()
{
    const double timeRatio = 1.0 / m_requestedTempo;
    for (int stem = 0; stem < 2; ++stem) {
        if (StemVoice::isStretched(timeRatio, m_requestedPitchScales[stem])) {
            m_pool.prepare(stem, timeRatio, m_requestedPitchScales[stem]);
        }
    }
}

// The schedule is published before its stretchers, so that a render call
// still on the previous schedule never takes them for a change.
void StemMixGraph::schedule(double seconds)
{
    m_nextSchedule += 2;
    const std::uint64_t schedule = m_nextSchedule | playsStems;
    m_schedule.store(schedule, std::memory_order_release);
    for (StemVoice &voice : m_voices) {
        voice.decoder().schedule(schedule, seconds);
    }
    prepareStretchers();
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
    if (schedule != m_currentSchedule && !takeSchedule(schedule)) {
        return frames;
    }
    if ((schedule & playsStems) == 0 || !m_playing.load(std::memory_order_acquire)) {
        return frames;
    }
    for (int done = 0; done < frames;) {
        if (m_voices[vocals].fadeLeft() == 0) {
            applyRatios();
        }
        int chunk = std::min(maxBlockFrames, frames - done);
        if (const int fadeLeft = m_voices[vocals].fadeLeft(); fadeLeft > 0) {
            chunk = std::min(chunk, fadeLeft);
        }
        if (!renderChunk(out + done * StemBlock::channels, chunk)) {
            return done;
        }
        done += chunk;
    }
    return frames;
}

// Silence until the stretchers for the schedule are waiting: the control
// thread starts them right after publishing it.
bool StemMixGraph::takeSchedule(std::uint64_t schedule)
{
    const double tempo = m_tempo.load();
    const std::array<double, 2> pitchScales{m_pitchScales[vocals].load(),
                                            m_pitchScales[instruments].load()};
    std::array<CompensatedStretcher *, 2> stretchers{};
    if ((schedule & playsStems) != 0 && !takeStretchers(tempo, pitchScales, stretchers)) {
        return false;
    }
    m_currentSchedule = schedule;
    m_appliedTempo = tempo;
    m_appliedPitchScales = pitchScales;
    for (int stem = 0; stem < 2; ++stem) {
        m_voices[stem].start(schedule, stretchers[stem]);
    }
    m_clock = 0.0;
    m_clockFrames.store(0, std::memory_order_release);
    m_clockSchedule.store(schedule, std::memory_order_release);
    return true;
}

// Restarts both voices on the frame being played when a ratio has changed;
// a change during a fade, before its stretchers are waiting or with a new
// schedule coming, waits.
void StemMixGraph::applyRatios()
{
    const double tempo = m_tempo.load();
    const std::array<double, 2> pitchScales{m_pitchScales[vocals].load(),
                                            m_pitchScales[instruments].load()};
    if (tempo == m_appliedTempo && pitchScales == m_appliedPitchScales) {
        return;
    }
    std::array<CompensatedStretcher *, 2> stretchers{};
    if (!takeStretchers(tempo, pitchScales, stretchers)) {
        return;
    }
    if (m_schedule.load(std::memory_order_acquire) != m_currentSchedule) {
        // Started for the schedule now coming.
        putBack(stretchers);
        return;
    }
    m_appliedTempo = tempo;
    m_appliedPitchScales = pitchScales;
    const long long position = std::llround(m_clock);
    for (int stem = 0; stem < 2; ++stem) {
        m_voices[stem].change(position, stretchers[stem]);
    }
}

// The stretchers both stems need at these ratios, or none when one of them
// is not waiting; the ones taken go back then.
bool StemMixGraph::takeStretchers(double tempo, const std::array<double, 2> &pitchScales,
                                  std::array<CompensatedStretcher *, 2> &stretchers)
{
    const double timeRatio = 1.0 / tempo;
    bool ready = true;
    for (int stem = 0; stem < 2; ++stem) {
        if (StemVoice::isStretched(timeRatio, pitchScales[stem])) {
            stretchers[stem] = m_pool.take(stem, timeRatio, pitchScales[stem]);
            ready = ready && stretchers[stem];
        }
    }
    if (!ready) {
        putBack(stretchers);
    }
    return ready;
}

void StemMixGraph::putBack(std::array<CompensatedStretcher *, 2> &stretchers)
{
    for (int stem = 0; stem < 2; ++stem) {
        if (stretchers[stem]) {
            m_pool.putBack(stem, stretchers[stem]);
            stretchers[stem] = nullptr;
        }
    }
}

bool StemMixGraph::renderChunk(float *out, int frames)
{
    if (!m_voices[vocals].prepare(frames) || !m_voices[instruments].prepare(frames)) {
        return false;
    }
    for (int stem = 0; stem < 2; ++stem) {
        m_voices[stem].addOutput(out, frames, m_volumes[stem].load());
    }
    m_clock += frames * m_appliedTempo;
    m_clockFrames.store(std::llround(m_clock), std::memory_order_release);
    return true;
}

} // namespace QuillfernKit
