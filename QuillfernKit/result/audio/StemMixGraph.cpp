#include "StemMixGraph.h"

#include "StemDecoder.h"

#include <algorithm>
#include <cmath>

namespace QuillfernKit {

namespace {

// Schedule ids count up; the lowest bit tells whether the schedule plays the
// stems (set) or is the empty schedule that only silences them.
constexpr std::uint64_t playsStems = 1;

using Stretcher = RubberBand::RubberBandStretcher;

// The short window keeps what compensation leaves of a stretcher's delay to
// a few milliseconds; the voices choose the pitch method at each start.
CompensatedStretcher::Options voiceOptions(bool finerEngine)
{
    return Stretcher::OptionWindowShort | Stretcher::OptionPitchHighConsistency |
           (finerEngine ? Stretcher::OptionEngineFiner : Stretcher::OptionEngineFaster);
}

StemVoice makeVoice(StemDecoder &decoder, int sampleRate, bool finerEngine)
{
    return StemVoice(decoder, sampleRate, voiceOptions(finerEngine), 1.0 / StemMixGraph::maxTempo,
                     1.0 / StemMixGraph::minTempo, StemMixGraph::maxPitchScale);
}

} // namespace

StemMixGraph::StemMixGraph(StemDecoder &vocalsDecoder, StemDecoder &instrumentsDecoder,
                           int sampleRate, bool finerEngine)
    : m_sampleRate(sampleRate), m_voices{makeVoice(vocalsDecoder, sampleRate, finerEngine),
                                         makeVoice(instrumentsDecoder, sampleRate, finerEngine)}
{
    for (int stem = 0; stem < 2; ++stem) {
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
    for (StemVoice &voice : m_voices) {
        voice.decoder().schedule(schedule, seconds);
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

void StemMixGraph::takeSchedule(std::uint64_t schedule)
{
    m_currentSchedule = schedule;
    m_appliedTempo = m_tempo.load();
    for (int stem = 0; stem < 2; ++stem) {
        m_appliedPitchScales[stem] = m_pitchScales[stem].load();
        m_voices[stem].start(schedule, 1.0 / m_appliedTempo, m_appliedPitchScales[stem]);
    }
    m_clock = 0.0;
    m_clockFrames.store(0, std::memory_order_release);
    m_clockSchedule.store(schedule, std::memory_order_release);
}

// Restarts both voices on the frame being played when a ratio has changed;
// a change during a fade waits for its end.
void StemMixGraph::applyRatios()
{
    const double tempo = m_tempo.load();
    const std::array<double, 2> pitchScales{m_pitchScales[vocals].load(),
                                            m_pitchScales[instruments].load()};
    if (tempo == m_appliedTempo && pitchScales == m_appliedPitchScales) {
        return;
    }
    m_appliedTempo = tempo;
    m_appliedPitchScales = pitchScales;
    const long long position = std::llround(m_clock);
    for (int stem = 0; stem < 2; ++stem) {
        m_voices[stem].change(position, 1.0 / tempo, pitchScales[stem]);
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
