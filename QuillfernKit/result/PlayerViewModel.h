#pragma once

#include "FFmpegWorkerProtocol.h"
#include "FirstPictureWatch.h"
#include "PlayerControlProtocol.h"
#include "PlayerState.h"

#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <functional>
#include <optional>

class QAudioOutput;
class QVideoFrame;

namespace QuillfernKit {

// One media player for the previews: the play state, the position and the
// duration in milliseconds, and play, pause, mute and seek operations.
class PlayerViewModel : public QObject, public PlayerControlProtocol
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen that previews the media")
    Q_PROPERTY(QMediaPlayer *player READ player CONSTANT)
    Q_PROPERTY(bool isMuted READ isMuted NOTIFY isMutedChanged)
    Q_PROPERTY(QuillfernKit::PlayerState playerState READ playerState NOTIFY playerStateChanged)
    Q_PROPERTY(double currentTime READ currentTime NOTIFY currentTimeChanged)
    Q_PROPERTY(double fileDurationMS READ fileDurationMS NOTIFY fileDurationMSChanged)
    Q_PROPERTY(float rate READ rate WRITE setRate NOTIFY rateChanged)
    Q_PROPERTY(int seeksInFlight READ seeksInFlight NOTIFY seeksInFlightChanged)
    Q_PROPERTY(int maxSeeksInFlight READ maxSeeksInFlight NOTIFY seeksInFlightChanged)
    Q_PROPERTY(int seeksSent READ seeksSent NOTIFY seeksInFlightChanged)

public:
    using SeparateAudioCompletion = std::function<void(const std::optional<QUrl> &item)>;

    static constexpr int positionIntervalMilliseconds = 50;
    // A seek whose picture or position has not come back by then counts as
    // done, so that a player that never answers holds no seek back for good.
    static constexpr int seekSettleMilliseconds = 1000;
    // How near to a seek's target the player's position (or, with a
    // picture, the first frame's time) must come to count as having got there.
    static constexpr qint64 seekArrivalToleranceMilliseconds = 500;
    // How long a seek waits for a picture on its way before it goes anyway.
    static constexpr int pictureWaitMilliseconds = 100;
    // The least time between two seeks sent to the player. Each decodes from
    // the key frame before its target; sent any faster during a drag, they
    // take the cores the window is drawn with.
    static constexpr int seekSpacingMilliseconds = 80;
    // How many times one load may load its video again when its first
    // picture does not reach the sink.
    static constexpr int pictureReloads = 2;

    // Without a URL there is no player: every player operation is skipped.
    explicit PlayerViewModel(const std::optional<QUrl> &url = std::nullopt,
                             QObject *parent = nullptr);

    QMediaPlayer *player() const { return m_player; }
    bool isMuted() const { return m_isMuted; }
    PlayerState playerState() const { return m_playerState; }
    double currentTime() const { return m_currentTime; }
    double fileDurationMS() const { return m_fileDurationMS; }
    float rate() const { return m_rate; }
    // Applies at once while playing, otherwise at the next play().
    void setRate(float rate);

    // Makes the item current with the player muted or not, and goes back to
    // 0. The URL the player holds is read anew: its file may have changed.
    Q_INVOKABLE void load(const QUrl &item, bool muted);
    Q_INVOKABLE void togglePlayPause();
    Q_INVOKABLE void toggleMute();
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    // Seeks exactly to the position when it lies within 0..fileDurationMS,
    // otherwise does nothing.
    Q_INVOKABLE void seekTo(double milliseconds);
    // Seeks exactly to the position clamped into 0..fileDurationMS.
    Q_INVOKABLE void seekBy(double milliseconds);

    // Seeks never wait on the GUI thread: one is sent to the player at a
    // time, and the next only once the previous one's picture has reached
    // the video sink (without a picture: once the player's position has got
    // there). Seeks asked for meanwhile replace one another; the latest is
    // sent, so the player always ends at the last target. While a picture is
    // on its way to the sink (playing, or just paused or loaded) a seek waits
    // for it to be delivered: the back end's renderer holds the seek until
    // the GUI thread has taken the picture.
    int seeksInFlight() const { return m_seeksInFlight; }
    // The most seeks ever in flight together: for tests and measurements.
    int maxSeeksInFlight() const { return m_maxSeeksInFlight; }
    // How many seeks reached the player: for tests and measurements.
    int seeksSent() const { return m_seeksSent; }

    void onPlay() override;
    void onPause() override;
    void onFinish() override;
    void onError() override;

    // Makes a private working file that shows the video with the separate
    // audio in place of its own sound: a stream copy of the picture (its
    // rotation kept) and of the separate audio. The completion runs on the
    // main thread with the file's URL, or with nothing when the audio file
    // has no audio track or the file cannot be made. The file is written
    // aside and then replaces the earlier one in one step.
    static void loadVideoWithSeparateAudio(FFmpegWorkerProtocol &runner, const QUrl &videoURL,
                                           const QUrl &audioURL,
                                           SeparateAudioCompletion completion);
    // Where loadVideoWithSeparateAudio writes its working file.
    static QString separateAudioWorkingFile();

Q_SIGNALS:
    void isMutedChanged();
    void playerStateChanged();
    void currentTimeChanged();
    void fileDurationMSChanged();
    void rateChanged();
    void seeksInFlightChanged();

private:
    void connectPlayer();
    void setPlayerState(PlayerState state);
    void setMuted(bool muted);
    void setCurrentTime(double milliseconds);
    void updatePosition();
    void durationReported(qint64 milliseconds);
    void errorReported(QMediaPlayer::Error error, const QString &description);
    void mediaStatusReported(QMediaPlayer::MediaStatus status);
    // Sets the player's source, anew when it is the same URL, and watches
    // for its first picture when it goes to a sink.
    void openItem(const QUrl &item);
    void pauseOnPicture();
    // A video stream whose pictures go to a sink.
    bool showsPicture() const;
    // Loads the current item again where it stood, playing or paused as
    // asked, once its picture has failed to start; false when no reload is
    // left for this load.
    bool reloadForPicture();
    void playbackStateReported(QMediaPlayer::PlaybackState state);
    void requestSeek(qint64 milliseconds);
    void beginSeek(qint64 milliseconds);
    void sendSeek(qint64 milliseconds);
    // Sends the waiting seek unless it must still wait: for the spacing
    // since the last one, or for a picture on its way unless one has just
    // been delivered.
    void sendWaitingSeek(bool pictureDelivered);
    qint64 spacingLeft() const;
    bool pictureOnItsWay() const;
    void expectPicture();
    void seekArrived();
    void arrivalReported();
    void positionReported(qint64 milliseconds);
    void frameReported(const QVideoFrame &frame);
    void watchVideoSink();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audioOutput = nullptr;
    QTimer m_positionTimer;
    bool m_isMuted = false;
    PlayerState m_playerState = PlayerState::pause;
    double m_currentTime = 0;
    double m_fileDurationMS = 0;
    // The duration of the current item is known or has failed to load.
    bool m_durationSettled = false;
    float m_rate = 1.0f;
    QTimer m_seekSettleTimer;
    QMetaObject::Connection m_frameConnection;
    // The latest target asked for, until the player stands there.
    std::optional<qint64> m_seekTarget;
    // The target waiting for the seek in flight to arrive.
    std::optional<qint64> m_pendingSeek;
    // The target of the seek in flight.
    qint64 m_sentSeek = 0;
    // Where the seek in flight stands: waiting for a picture on its way to be
    // delivered before it is sent, then sent and waiting to arrive, told by
    // its picture reaching the video sink or (without a picture) the
    // player's position.
    enum class SeekAwaits { nothing, delivery, frame, position };
    SeekAwaits m_seekAwaits = SeekAwaits::nothing;
    // A picture follows a pause or a load even without a seek.
    bool m_pictureExpected = false;
    // Ends a wait for a picture (taken then as not coming) or for the spacing.
    QTimer m_pictureTimer;
    bool m_waitIsForPicture = false;
    QElapsedTimer m_sinceSeekSent;
    int m_seeksInFlight = 0;
    int m_maxSeeksInFlight = 0;
    int m_seeksSent = 0;
    FirstPictureWatch m_firstPicture;
    int m_pictureReloadsLeft = 0;
};

} // namespace QuillfernKit
