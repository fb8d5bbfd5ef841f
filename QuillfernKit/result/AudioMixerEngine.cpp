#include "AudioMixerEngine.h"

#include "audio/AudioOutput.h"
#include "audio/NullAudioOutput.h"
#include "audio/StemDecoder.h"
#include "audio/StemMixGraph.h"
#include "ResultLogging.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace QuillfernKit {

namespace {

constexpr int positionIntervalMs = 50;
constexpr auto decoderWait = std::chrono::milliseconds(1);
constexpr auto decoderPatience = std::chrono::seconds(20);

double pitchScale(int semitones, int limit)
{
    return std::exp2(std::clamp(semitones, -limit, limit) / 12.0);
}

} // namespace

AudioMixerEngine::AudioMixerEngine(QObject *parent) : AudioMixerEngine(Output::device, parent) {}

AudioMixerEngine::AudioMixerEngine(Output output, QObject *parent)
    : QObject(parent), m_outputKind(output), m_positionTimer(this)
{
    m_positionTimer.setObjectName(QStringLiteral("positionTimer"));
    m_positionTimer.setInterval(positionIntervalMs);
    connect(&m_positionTimer, &QTimer::timeout, this, &AudioMixerEngine::updateCurrentDuration);
}

AudioMixerEngine::~AudioMixerEngine()
{
    closeGraph();
}

void AudioMixerEngine::setPlayerState(QuillfernKit::PlayerState state)
{
    if (m_playerState != state) {
        m_playerState = state;
        Q_EMIT playerStateChanged();
    }
}

void AudioMixerEngine::setVocalsVolume(float volume)
{
    if (m_vocalsVolume == volume) {
        return;
    }
    m_vocalsVolume = volume;
    applyVolumes();
    Q_EMIT vocalsVolumeChanged();
}

void AudioMixerEngine::setInstrumentsVolume(float volume)
{
    if (m_instrumentsVolume == volume) {
        return;
    }
    m_instrumentsVolume = volume;
    applyVolumes();
    Q_EMIT instrumentsVolumeChanged();
}

void AudioMixerEngine::setVocalsPitch(int pitch)
{
    if (m_vocalsPitch == pitch) {
        return;
    }
    m_vocalsPitch = pitch;
    applyPitch(std::clamp(m_vocalsPitch, -maxPitch, maxPitch),
               std::clamp(m_instrumentsPitch, -maxPitch, maxPitch));
    Q_EMIT vocalsPitchChanged();
}

void AudioMixerEngine::setInstrumentsPitch(int pitch)
{
    if (m_instrumentsPitch == pitch) {
        return;
    }
    m_instrumentsPitch = pitch;
    applyPitch(std::clamp(m_vocalsPitch, -maxPitch, maxPitch),
               std::clamp(m_instrumentsPitch, -maxPitch, maxPitch));
    Q_EMIT instrumentsPitchChanged();
}

void AudioMixerEngine::setSpeed(int speed)
{
    if (m_speed == speed) {
        return;
    }
    m_speed = speed;
    applySpeed(std::clamp(m_speed, minSpeed, maxSpeed));
    Q_EMIT speedChanged();
}

void AudioMixerEngine::setFileDuration(double duration)
{
    if (m_fileDuration != duration) {
        m_fileDuration = duration;
        Q_EMIT fileDurationChanged();
    }
}

void AudioMixerEngine::setCurrentDuration(double duration)
{
    if (m_currentDuration != duration) {
        m_currentDuration = duration;
        Q_EMIT currentDurationChanged();
    }
}

QString AudioMixerEngine::vocalsPath() const
{
    return m_vocals ? QString::fromStdString(m_vocals->path()) : QString();
}

QString AudioMixerEngine::instrumentsPath() const
{
    return m_instruments ? QString::fromStdString(m_instruments->path()) : QString();
}

int AudioMixerEngine::vocalsSampleRate() const
{
    return m_vocals ? m_vocals->nativeSampleRate() : 0;
}

int AudioMixerEngine::instrumentsSampleRate() const
{
    return m_instruments ? m_instruments->nativeSampleRate() : 0;
}

int AudioMixerEngine::outputBufferFrames() const
{
    return m_output ? m_output->bufferFrames() : 0;
}

bool AudioMixerEngine::isPlayingToDevice() const
{
    return m_output && m_output->isDevice();
}

void AudioMixerEngine::closeGraph()
{
    m_output.reset();
    m_graph.reset();
}

void AudioMixerEngine::loadTracks(const QUrl &vocalsURL, const QUrl &instrumentsURL)
{
    closeGraph();
    try {
        // The instrumental stem is decoded at the vocal stem's rate, so a new
        // vocal stem needs its instrumental stem opened anew.
        m_instruments.reset();
        m_vocals = std::make_unique<StemDecoder>(vocalsURL.toLocalFile().toStdString(), 0);
        Q_EMIT tracksChanged();
        m_instruments = std::make_unique<StemDecoder>(instrumentsURL.toLocalFile().toStdString(),
                                                      m_vocals->nativeSampleRate());
        Q_EMIT tracksChanged();
    } catch (const StemDecoder::Error &error) {
        qWarning("Error loading tracks: %s", error.what());
        return;
    }
    prepareAndStart(true);
}

// Builds the graph and its output when missing and lets the output run.
void AudioMixerEngine::startEngine()
{
    if (!m_graph) {
        m_graph =
            std::make_unique<StemMixGraph>(*m_vocals, *m_instruments, m_vocals->nativeSampleRate());
        const int rate = m_graph->sampleRate();
        if (m_outputKind == Output::device) {
            m_output = AudioOutput::open(*m_graph, rate);
        } else if (m_outputKind == Output::nullOutput) {
            m_output = std::make_unique<NullAudioOutput>(*m_graph, rate);
        }
    }
    if (m_output) {
        m_output->resume();
    }
}

void AudioMixerEngine::prepareAndStart(bool reset)
{
    if (!m_vocals || !m_instruments) {
        qWarning("vocalsAudioFile or instrumentsAudioFile initialization failed");
        return;
    }
    stop();
    startEngine();
    m_graph->schedule(0.0);
    applyVolumes();
    applyPitch(m_vocalsPitch, m_instrumentsPitch);
    applySpeed(m_speed);
    if (reset) {
        setFileDuration(static_cast<double>(m_vocals->nativeFrames()) /
                        m_vocals->nativeSampleRate() * 1000.0);
    }
    // The stems start from their first frame again, so the position does too.
    m_seekBaseFrame = 0;
    setCurrentDuration(0.0);
}

void AudioMixerEngine::play()
{
    if (m_graph) {
        startEngine();
        m_graph->setPlaying(true);
    }
    m_positionTimer.start();
    setPlayerState(PlayerState::play);
}

void AudioMixerEngine::stopNodes()
{
    if (m_graph) {
        m_graph->setPlaying(false);
        m_graph->unschedule();
    }
}

void AudioMixerEngine::pause()
{
    if (m_graph) {
        m_graph->setPlaying(false);
    }
    if (m_output) {
        m_output->suspend();
    }
    m_positionTimer.stop();
    setPlayerState(PlayerState::pause);
}

void AudioMixerEngine::stop()
{
    stopNodes();
    if (m_output) {
        m_output->suspend();
    }
    m_positionTimer.stop();
    setPlayerState(PlayerState::pause);
}

bool AudioMixerEngine::instrumentsEndBefore(qint64 vocalFrame) const
{
    const double seconds = static_cast<double>(vocalFrame) / m_vocals->nativeSampleRate();
    const auto instrumentsFrame =
        static_cast<long long>(seconds * m_instruments->nativeSampleRate());
    return m_instruments->nativeFrames() - instrumentsFrame < 1;
}

void AudioMixerEngine::seek(double milliseconds)
{
    if (!m_graph || std::isnan(milliseconds)) {
        return;
    }
    const double target = milliseconds <= 0 ? 0.0 : std::min(milliseconds, m_fileDuration);
    const long long lastFrame = std::max(0LL, m_vocals->nativeFrames() - 1);
    const double frame = std::trunc(target / 1000.0 * m_vocals->nativeSampleRate());
    m_seekBaseFrame =
        std::clamp(static_cast<long long>(std::min(frame, double(lastFrame))), 0LL, lastFrame);
    if (m_vocals->nativeFrames() - m_seekBaseFrame < 1 || instrumentsEndBefore(m_seekBaseFrame)) {
        stopNodes();
        updateCurrentDuration();
        return;
    }
    const bool wasPlaying = m_graph->isPlaying();
    stopNodes();
    m_graph->schedule(static_cast<double>(m_seekBaseFrame) / m_vocals->nativeSampleRate());
    updateCurrentDuration();
    if (wasPlaying) {
        m_graph->setPlaying(true);
    }
}

void AudioMixerEngine::updateCurrentDuration()
{
    if (!m_vocals) {
        return;
    }
    const long long played = m_graph ? m_graph->playedFrames() : 0;
    const double position =
        static_cast<double>(m_seekBaseFrame + played) * 1000.0 / m_vocals->nativeSampleRate();
    setCurrentDuration(std::min(m_fileDuration, position));
}

void AudioMixerEngine::applyVolumes()
{
    if (m_graph) {
        m_graph->setVolume(StemMixGraph::vocals, m_vocalsVolume);
        m_graph->setVolume(StemMixGraph::instruments, m_instrumentsVolume);
    }
}

void AudioMixerEngine::applyPitch(int vocalsPitch, int instrumentsPitch)
{
    if (m_graph) {
        m_graph->setPitchScale(StemMixGraph::vocals, pitchScale(vocalsPitch, stretcherMaxPitch));
        m_graph->setPitchScale(StemMixGraph::instruments,
                               pitchScale(instrumentsPitch, stretcherMaxPitch));
    }
}

void AudioMixerEngine::applySpeed(int speed)
{
    if (m_graph) {
        m_graph->setTempo(std::clamp(speed, stretcherMinSpeed, stretcherMaxSpeed) / 100.0);
    }
}

std::vector<float> AudioMixerEngine::render(qint64 frames)
{
    std::vector<float> mix(static_cast<size_t>(std::max<qint64>(frames, 0)) * 2, 0.0f);
    if (m_outputKind != Output::offline || !m_graph) {
        return mix;
    }
    const auto deadline = std::chrono::steady_clock::now() + decoderPatience;
    for (qint64 done = 0; done < frames;) {
        const int chunk = static_cast<int>(std::min<qint64>(frames - done, 4096));
        const int rendered = m_graph->render(mix.data() + done * 2, chunk);
        done += rendered;
        if (rendered < chunk) {
            if (std::chrono::steady_clock::now() > deadline) {
                qCWarning(lcResult, "The stem decoders stopped delivering audio");
                break;
            }
            std::this_thread::sleep_for(decoderWait);
        }
    }
    return mix;
}

} // namespace QuillfernKit
