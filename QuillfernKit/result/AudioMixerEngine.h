#pragma once

#include "PlayerState.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <memory>
#include <vector>

namespace QuillfernKit {

class AudioOutput;
class StemDecoder;
class StemMixGraph;

// Plays the vocal and the instrumental stem of a separation in step, with a
// volume and a pitch per stem and one speed for both. The vocal stem is the
// clock: the length, the seek frames and the position are the vocal stem's.
// All calls belong to the thread the mixer lives on.
class AudioMixerEngine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QuillfernKit::PlayerState playerState READ playerState WRITE setPlayerState NOTIFY
                   playerStateChanged)
    Q_PROPERTY(
        float vocalsVolume READ vocalsVolume WRITE setVocalsVolume NOTIFY vocalsVolumeChanged)
    Q_PROPERTY(float instrumentsVolume READ instrumentsVolume WRITE setInstrumentsVolume NOTIFY
                   instrumentsVolumeChanged)
    Q_PROPERTY(int vocalsPitch READ vocalsPitch WRITE setVocalsPitch NOTIFY vocalsPitchChanged)
    Q_PROPERTY(int instrumentsPitch READ instrumentsPitch WRITE setInstrumentsPitch NOTIFY
                   instrumentsPitchChanged)
    Q_PROPERTY(int speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(
        double fileDuration READ fileDuration WRITE setFileDuration NOTIFY fileDurationChanged)
    Q_PROPERTY(double currentDuration READ currentDuration WRITE setCurrentDuration NOTIFY
                   currentDurationChanged)
    Q_PROPERTY(QString vocalsPath READ vocalsPath NOTIFY tracksChanged)
    Q_PROPERTY(QString instrumentsPath READ instrumentsPath NOTIFY tracksChanged)
    Q_PROPERTY(bool vocalsOpen READ isVocalsOpen NOTIFY tracksChanged)
    Q_PROPERTY(bool instrumentsOpen READ isInstrumentsOpen NOTIFY tracksChanged)
    Q_PROPERTY(int vocalsSampleRate READ vocalsSampleRate NOTIFY tracksChanged)
    Q_PROPERTY(int instrumentsSampleRate READ instrumentsSampleRate NOTIFY tracksChanged)

public:
    // Where the mix goes: the default sound device (the null output when
    // there is none), always the null output, or nowhere until render()
    // pulls it.
    enum class Output { device, nullOutput, offline };

    explicit AudioMixerEngine(QObject *parent = nullptr);
    explicit AudioMixerEngine(Output output, QObject *parent = nullptr);
    ~AudioMixerEngine() override;

    // Setter limits; prepareAndStart() applies the stored values unclamped,
    // up to what the stretchers can take.
    static constexpr int maxPitch = 12;
    static constexpr int minSpeed = 50;
    static constexpr int maxSpeed = 200;
    static constexpr int stretcherMaxPitch = 24;
    static constexpr int stretcherMinSpeed = 10;
    static constexpr int stretcherMaxSpeed = 400;

    QuillfernKit::PlayerState playerState() const { return m_playerState; }
    void setPlayerState(QuillfernKit::PlayerState state);
    float vocalsVolume() const { return m_vocalsVolume; }
    void setVocalsVolume(float volume);
    float instrumentsVolume() const { return m_instrumentsVolume; }
    void setInstrumentsVolume(float volume);
    int vocalsPitch() const { return m_vocalsPitch; }
    void setVocalsPitch(int pitch);
    int instrumentsPitch() const { return m_instrumentsPitch; }
    void setInstrumentsPitch(int pitch);
    int speed() const { return m_speed; }
    void setSpeed(int speed);
    double fileDuration() const { return m_fileDuration; }
    void setFileDuration(double duration);
    double currentDuration() const { return m_currentDuration; }
    void setCurrentDuration(double duration);
    qint64 seekBaseFrame() const { return m_seekBaseFrame; }

    // What the mix export reads of the open stems.
    QString vocalsPath() const;
    QString instrumentsPath() const;
    bool isVocalsOpen() const { return m_vocals != nullptr; }
    bool isInstrumentsOpen() const { return m_instruments != nullptr; }
    int vocalsSampleRate() const;
    int instrumentsSampleRate() const;
    // Rate of the mix: the vocal stem's native rate (0 before one is open).
    int outputSampleRate() const { return vocalsSampleRate(); }
    // Frames the output holds between rendering and the speaker (0 offline).
    int outputBufferFrames() const;
    bool isPlayingToDevice() const;

    Q_INVOKABLE void loadTracks(const QUrl &vocalsURL, const QUrl &instrumentsURL);
    Q_INVOKABLE void prepareAndStart(bool reset);
    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void seek(double milliseconds);
    Q_INVOKABLE void updateCurrentDuration();

    // Offline mixers only: the next `frames` frames of the mix, interleaved
    // stereo at outputSampleRate(), waiting for the decoders as needed.
    std::vector<float> render(qint64 frames);

Q_SIGNALS:
    void playerStateChanged();
    void vocalsVolumeChanged();
    void instrumentsVolumeChanged();
    void vocalsPitchChanged();
    void instrumentsPitchChanged();
    void speedChanged();
    void fileDurationChanged();
    void currentDurationChanged();
    void tracksChanged();

private:
    void closeGraph();
    void startEngine();
    void stopNodes();
    void applyVolumes();
    void applyPitch(int vocalsPitch, int instrumentsPitch);
    void applySpeed(int speed);
    bool instrumentsEndBefore(qint64 vocalFrame) const;

    Output m_outputKind;
    std::unique_ptr<StemDecoder> m_vocals;
    std::unique_ptr<StemDecoder> m_instruments;
    std::unique_ptr<StemMixGraph> m_graph;
    std::unique_ptr<AudioOutput> m_output;
    QTimer m_positionTimer;

    QuillfernKit::PlayerState m_playerState = QuillfernKit::PlayerState::pause;
    float m_vocalsVolume = 1.0f;
    float m_instrumentsVolume = 0.0f;
    int m_vocalsPitch = 0;
    int m_instrumentsPitch = 0;
    int m_speed = 100;
    double m_fileDuration = 0.0;
    double m_currentDuration = 0.0;
    qint64 m_seekBaseFrame = 0;
};

} // namespace QuillfernKit
