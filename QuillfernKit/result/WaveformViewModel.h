#pragma once

#include "WaveformSampler.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace QuillfernKit {

class PlayerViewModel;

// What a waveform control draws for one audio file: its duration, the reduced
// first channel, a loading flag and, optionally, a player's position.
class WaveformViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl audioURL READ audioURL WRITE setAudioURL NOTIFY audioURLChanged)
    Q_PROPERTY(double fileDuration READ fileDuration NOTIFY fileDurationChanged)
    Q_PROPERTY(double playerProgress READ playerProgress NOTIFY playerProgressChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QList<float> samples READ samples NOTIFY samplesChanged)

public:
    static constexpr int sampleCount = 10000;
    static constexpr int playerIntervalMilliseconds = 50;

    explicit WaveformViewModel(QObject *parent = nullptr);
    // Reads the duration at once and starts reading the samples.
    explicit WaveformViewModel(const QUrl &audioURL, QObject *parent = nullptr);

    QUrl audioURL() const { return m_audioURL; }
    // Reads the new file's duration and samples; a read still running for the
    // earlier file is no longer published.
    void setAudioURL(const QUrl &audioURL);
    double fileDuration() const { return m_fileDuration; }
    double playerProgress() const { return m_playerProgress; }
    bool isLoading() const { return m_isLoading; }
    QList<float> samples() const { return m_samples; }

    // Follows the player's position every 0.05 s; a later call replaces the
    // earlier player. Does nothing for a view model without a player.
    Q_INVOKABLE void observePlayer(QuillfernKit::PlayerViewModel *playerVM);

    // Sets fileDuration from the file's audio, else from the whole media, as
    // the header states it; the exact length replaces it once the samples
    // are read.
    void loadDuration(const QUrl &url);
    // Sets isLoading and reads the samples on a worker thread.
    void loadSamples(const QUrl &url);

Q_SIGNALS:
    void audioURLChanged();
    void fileDurationChanged();
    void playerProgressChanged();
    void isLoadingChanged();
    void samplesChanged();

private:
    struct ReadOutcome
    {
        WaveformSampler::Reduction reduction;
        std::optional<QString> error;
    };
    static ReadOutcome readSamples(const QString &path);
    void samplesRead();
    void setLoading(bool loading);
    void setFileDuration(double duration);
    void followPlayer();

    QUrl m_audioURL;
    double m_fileDuration = 0;
    double m_playerProgress = 0;
    bool m_isLoading = false;
    QList<float> m_samples;
    std::unique_ptr<QFutureWatcher<ReadOutcome>> m_read;
    QPointer<PlayerViewModel> m_observedPlayer;
    QTimer m_playerTimer;
};

} // namespace QuillfernKit
