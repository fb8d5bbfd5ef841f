#include "WaveformViewModel.h"

#include "MediaHeader.h"
#include "PlayerViewModel.h"

#include <QMediaPlayer>
#include <QtConcurrent>
#include <QtDebug>

#include <algorithm>
#include <exception>

namespace QuillfernKit {

WaveformViewModel::WaveformViewModel(QObject *parent) : QObject(parent)
{
    m_playerTimer.setInterval(playerIntervalMilliseconds);
    connect(&m_playerTimer, &QTimer::timeout, this, &WaveformViewModel::followPlayer);
}

WaveformViewModel::WaveformViewModel(const QUrl &audioURL, QObject *parent)
    : WaveformViewModel(parent)
{
    setAudioURL(audioURL);
}

void WaveformViewModel::setAudioURL(const QUrl &audioURL)
{
    if (m_audioURL == audioURL) {
        return;
    }
    m_audioURL = audioURL;
    Q_EMIT audioURLChanged();
    loadDuration(audioURL);
    loadSamples(audioURL);
}

void WaveformViewModel::loadDuration(const QUrl &url)
{
    double duration = 0;
    if (const auto header = MediaHeader::read(url.toLocalFile().toStdString())) {
        const auto frames = header->audioFrames();
        duration = frames ? static_cast<double>(*frames) / header->audioSampleRate() * 1000.0
                          : header->durationMilliseconds().value_or(0);
    }
    setFileDuration(duration);
}

void WaveformViewModel::setFileDuration(double duration)
{
    if (m_fileDuration != duration) {
        m_fileDuration = duration;
        Q_EMIT fileDurationChanged();
    }
}

void WaveformViewModel::loadSamples(const QUrl &url)
{
    // The previous file's bars never stand for the new one, even when it
    // cannot be read.
    if (!m_samples.isEmpty()) {
        m_samples.clear();
        Q_EMIT samplesChanged();
    }
    setLoading(true);
    m_read = std::make_unique<QFutureWatcher<ReadOutcome>>();
    connect(m_read.get(), &QFutureWatcher<ReadOutcome>::finished, this,
            &WaveformViewModel::samplesRead);
    m_read->setFuture(QtConcurrent::run(&WaveformViewModel::readSamples, url.toLocalFile()));
}

WaveformViewModel::ReadOutcome WaveformViewModel::readSamples(const QString &path)
{
    try {
        return {WaveformSampler::read(path.toStdString(), sampleCount), {}};
    } catch (const std::exception &error) {
        return {{}, QString::fromStdString(error.what())};
    }
}

void WaveformViewModel::samplesRead()
{
    const ReadOutcome outcome = m_read->result();
    if (!outcome.error) {
        const WaveformSampler::Reduction &reduction = outcome.reduction;
        if (reduction.sampleRate > 0) {
            setFileDuration(static_cast<double>(reduction.frames) / reduction.sampleRate * 1000.0);
        }
        m_samples = QList<float>(reduction.samples.begin(), reduction.samples.end());
        Q_EMIT samplesChanged();
    } else {
        qWarning().noquote() << "Error loading audio: " + *outcome.error;
    }
    setLoading(false);
}

void WaveformViewModel::setLoading(bool loading)
{
    if (m_isLoading != loading) {
        m_isLoading = loading;
        Q_EMIT isLoadingChanged();
    }
}

void WaveformViewModel::observePlayer(PlayerViewModel *playerVM)
{
    if (!playerVM || !playerVM->player()) {
        return;
    }
    m_observedPlayer = playerVM;
    m_playerTimer.start();
}

void WaveformViewModel::followPlayer()
{
    if (!m_observedPlayer) {
        m_playerTimer.stop();
        return;
    }
    const QMediaPlayer *player = m_observedPlayer->player();
    if (player->source().isEmpty()) {
        return;
    }
    const double progress = static_cast<double>(std::min(player->duration(), player->position()));
    if (m_playerProgress != progress) {
        m_playerProgress = progress;
        Q_EMIT playerProgressChanged();
    }
}

} // namespace QuillfernKit
