#include "PlayerViewModel.h"

#include "MediaHeader.h"

#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace QuillfernKit {

namespace {

// A path ffmpeg reads as a plain file, whatever its name looks like.
std::string ffmpegFileArgument(const QUrl &url)
{
    return "file:" + QFileInfo(url.toLocalFile()).absoluteFilePath().toStdString();
}

} // namespace

PlayerViewModel::PlayerViewModel(const std::optional<QUrl> &url, QObject *parent) : QObject(parent)
{
    if (url) {
        m_player = new QMediaPlayer(this);
        m_audioOutput = new QAudioOutput(this);
        m_player->setAudioOutput(m_audioOutput);
        m_player->setSource(*url);
        connectPlayer();
    }
}

void PlayerViewModel::connectPlayer()
{
    connect(m_player, &QMediaPlayer::durationChanged, this, &PlayerViewModel::durationReported);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &PlayerViewModel::errorReported);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this,
            &PlayerViewModel::playbackStateReported);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            &PlayerViewModel::mediaStatusReported);
    connect(&m_firstPicture, &FirstPictureWatch::pictureMissing, this,
            &PlayerViewModel::reloadForPicture);
    connect(m_player, &QMediaPlayer::positionChanged, this, &PlayerViewModel::positionReported);
    connect(m_player, &QMediaPlayer::videoOutputChanged, this, &PlayerViewModel::watchVideoSink);
    m_positionTimer.setInterval(positionIntervalMilliseconds);
    connect(&m_positionTimer, &QTimer::timeout, this, &PlayerViewModel::updatePosition);
    m_positionTimer.start();
    m_seekSettleTimer.setSingleShot(true);
    m_seekSettleTimer.setInterval(seekSettleMilliseconds);
    connect(&m_seekSettleTimer, &QTimer::timeout, this, &PlayerViewModel::seekArrived);
    m_pictureTimer.setSingleShot(true);
    connect(&m_pictureTimer, &QTimer::timeout, this, [this] {
        // A picture waited for this long is taken as not coming.
        const bool pictureWait = m_waitIsForPicture;
        if (pictureWait) {
            m_pictureExpected = false;
        }
        sendWaitingSeek(pictureWait);
    });
    watchVideoSink();
}

void PlayerViewModel::watchVideoSink()
{
    disconnect(m_frameConnection);
    if (QVideoSink *sink = m_player->videoSink()) {
        m_frameConnection =
            connect(sink, &QVideoSink::videoFrameChanged, this, &PlayerViewModel::frameReported);
    }
}

void PlayerViewModel::setRate(float rate)
{
    if (m_rate == rate) {
        return;
    }
    m_rate = rate;
    if (m_playerState == PlayerState::play && m_player) {
        m_player->setPlaybackRate(m_rate);
    }
    Q_EMIT rateChanged();
}

void PlayerViewModel::load(const QUrl &item, bool muted)
{
    if (m_player) {
        m_durationSettled = false;
        openItem(item);
        m_audioOutput->setMuted(muted);
        m_pictureReloadsLeft = pictureReloads;
    }
    // The published switch follows the player's muting, so that the next
    // toggleMute() really changes what is heard.
    setMuted(muted);
    seekTo(0);
    setCurrentTime(std::min(m_fileDurationMS, 0.0));
    if (m_player) {
        pauseOnPicture();
    }
}

void PlayerViewModel::openItem(const QUrl &item)
{
    // The player ignores its own URL: the file under it may be new.
    if (m_player->source() == item) {
        m_player->setSource(QUrl());
    }
    m_player->setSource(item);
    m_firstPicture.itemLoading(m_player->videoSink() != nullptr);
}

void PlayerViewModel::pauseOnPicture()
{
    // A stopped player shows no picture; a paused one shows the frame it stands on.
    m_player->pause();
    expectPicture();
}

void PlayerViewModel::togglePlayPause()
{
    if (m_playerState == PlayerState::play) {
        pause();
        return;
    }
    if (m_playerState == PlayerState::finish) {
        seekTo(0);
    }
    play();
}

void PlayerViewModel::toggleMute()
{
    if (m_player) {
        m_audioOutput->setMuted(!m_isMuted);
    }
    setMuted(!m_isMuted);
}

void PlayerViewModel::play()
{
    if (m_player) {
        m_player->setPlaybackRate(m_rate);
        m_player->play();
    }
    setPlayerState(PlayerState::play);
}

void PlayerViewModel::pause()
{
    if (m_player) {
        const bool wasPlaying = m_player->playbackState() == QMediaPlayer::PlayingState;
        m_player->pause();
        if (wasPlaying) {
            expectPicture();
        }
    }
    onPause();
}

void PlayerViewModel::expectPicture()
{
    m_pictureExpected = true;
    m_waitIsForPicture = true;
    m_pictureTimer.start(pictureWaitMilliseconds);
}

bool PlayerViewModel::pictureOnItsWay() const
{
    return showsPicture() &&
           (m_pictureExpected || m_player->playbackState() == QMediaPlayer::PlayingState);
}

bool PlayerViewModel::showsPicture() const
{
    return m_player->videoSink() != nullptr && m_player->hasVideo();
}

bool PlayerViewModel::reloadForPicture()
{
    if (m_pictureReloadsLeft == 0) {
        return false;
    }
    --m_pictureReloadsLeft;
    qWarning("The video's picture did not start; loading the video again");
    const bool playing = m_playerState == PlayerState::play;
    const double position = m_currentTime;
    openItem(m_player->source());
    if (playing) {
        play();
    } else {
        pauseOnPicture();
    }
    if (position > 0) {
        seekTo(position);
    }
    return true;
}

void PlayerViewModel::seekTo(double milliseconds)
{
    if (std::isnan(milliseconds) || milliseconds < 0 || milliseconds > m_fileDurationMS) {
        return;
    }
    if (m_player) {
        requestSeek(std::llround(milliseconds));
    }
}

void PlayerViewModel::seekBy(double milliseconds)
{
    if (!m_player || m_player->source().isEmpty()) {
        return;
    }
    seekTo(milliseconds > 0 ? std::min(milliseconds, m_fileDurationMS) : 0.0);
}

void PlayerViewModel::requestSeek(qint64 milliseconds)
{
    m_seekTarget = milliseconds;
    setCurrentTime(static_cast<double>(milliseconds));
    if (m_seeksInFlight > 0) {
        m_pendingSeek = milliseconds;
        return;
    }
    beginSeek(milliseconds);
}

void PlayerViewModel::beginSeek(qint64 milliseconds)
{
    ++m_seeksInFlight;
    m_maxSeeksInFlight = std::max(m_maxSeeksInFlight, m_seeksInFlight);
    Q_EMIT seeksInFlightChanged();
    m_pendingSeek = milliseconds;
    m_seekAwaits = SeekAwaits::delivery;
    sendWaitingSeek(false);
}

qint64 PlayerViewModel::spacingLeft() const
{
    return m_sinceSeekSent.isValid() ? seekSpacingMilliseconds - m_sinceSeekSent.elapsed() : 0;
}

void PlayerViewModel::sendWaitingSeek(bool pictureDelivered)
{
    if (m_seekAwaits != SeekAwaits::delivery || !m_pendingSeek) {
        return;
    }
    if (const qint64 left = spacingLeft(); left > 0) {
        m_waitIsForPicture = false;
        m_pictureTimer.start(static_cast<int>(left));
        return;
    }
    if (!pictureDelivered && pictureOnItsWay()) {
        m_waitIsForPicture = true;
        m_pictureTimer.start(pictureWaitMilliseconds);
        return;
    }
    sendSeek(*m_pendingSeek);
}

void PlayerViewModel::sendSeek(qint64 milliseconds)
{
    m_pendingSeek.reset();
    m_pictureTimer.stop();
    m_sinceSeekSent.start();
    m_sentSeek = milliseconds;
    m_seekAwaits = showsPicture() ? SeekAwaits::frame : SeekAwaits::position;
    ++m_seeksSent;
    Q_EMIT seeksInFlightChanged();
    m_seekSettleTimer.start();
    m_player->setPosition(milliseconds);
}

void PlayerViewModel::seekArrived()
{
    if (m_seeksInFlight == 0) {
        return;
    }
    m_seekSettleTimer.stop();
    m_seekAwaits = SeekAwaits::nothing;
    --m_seeksInFlight;
    Q_EMIT seeksInFlightChanged();
    if (m_pendingSeek) {
        const qint64 next = *m_pendingSeek;
        m_pendingSeek.reset();
        beginSeek(next);
    } else {
        m_seekTarget.reset();
    }
}

void PlayerViewModel::positionReported(qint64 milliseconds)
{
    if (m_seekAwaits == SeekAwaits::position &&
        std::abs(milliseconds - m_sentSeek) <= seekArrivalToleranceMilliseconds) {
        arrivalReported();
    }
}

void PlayerViewModel::frameReported(const QVideoFrame &frame)
{
    m_pictureExpected = false;
    m_firstPicture.pictureDelivered();
    if (m_seekAwaits == SeekAwaits::delivery) {
        // Sent once this delivery has returned, before the next picture.
        QMetaObject::invokeMethod(
            this, [this] { sendWaitingSeek(true); }, Qt::QueuedConnection);
        return;
    }
    // Frames decoded before the seek may still be on their way.
    const qint64 startMilliseconds = frame.startTime() / 1000;
    if (m_seekAwaits == SeekAwaits::frame &&
        (frame.startTime() < 0 ||
         std::abs(startMilliseconds - m_sentSeek) <= seekArrivalToleranceMilliseconds)) {
        arrivalReported();
    }
}

void PlayerViewModel::arrivalReported()
{
    m_seekAwaits = SeekAwaits::nothing;
    m_seekSettleTimer.stop();
    // The back end's renderer waits for the frame's delivery to return; a
    // seek sent from inside it would hold the window until the renderer
    // gives up (about 0.3 s). The next seek goes out once it has returned.
    QMetaObject::invokeMethod(
        this,
        [this, seek = m_seeksSent] {
            if (seek == m_seeksSent) {
                seekArrived();
            }
        },
        Qt::QueuedConnection);
}

void PlayerViewModel::onPlay()
{
    setPlayerState(PlayerState::play);
}

void PlayerViewModel::onPause()
{
    if (m_playerState != PlayerState::finish) {
        setPlayerState(PlayerState::pause);
    }
}

void PlayerViewModel::onFinish()
{
    setPlayerState(PlayerState::finish);
}

void PlayerViewModel::onError()
{
    setPlayerState(PlayerState::error);
}

void PlayerViewModel::setPlayerState(PlayerState state)
{
    if (m_playerState != state) {
        m_playerState = state;
        Q_EMIT playerStateChanged();
    }
}

void PlayerViewModel::setMuted(bool muted)
{
    if (m_isMuted != muted) {
        m_isMuted = muted;
        Q_EMIT isMutedChanged();
    }
}

void PlayerViewModel::setCurrentTime(double milliseconds)
{
    if (m_currentTime != milliseconds) {
        m_currentTime = milliseconds;
        Q_EMIT currentTimeChanged();
    }
}

void PlayerViewModel::updatePosition()
{
    // While seeking, the player still reports where it stood before.
    const double position = static_cast<double>(m_seekTarget.value_or(m_player->position()));
    setCurrentTime(std::min(m_fileDurationMS, std::max(position, 0.0)));
}

void PlayerViewModel::durationReported(qint64 milliseconds)
{
    if (milliseconds <= 0) {
        return;
    }
    m_durationSettled = true;
    if (m_fileDurationMS != static_cast<double>(milliseconds)) {
        m_fileDurationMS = static_cast<double>(milliseconds);
        Q_EMIT fileDurationMSChanged();
    }
}

void PlayerViewModel::errorReported(QMediaPlayer::Error error, const QString &description)
{
    if (error == QMediaPlayer::NoError) {
        return;
    }
    // A renderer that failed to start can end the stream with an error.
    if (error == QMediaPlayer::ResourceError && m_firstPicture.awaitingFirstPicture() &&
        reloadForPicture()) {
        return;
    }
    if (!m_durationSettled) {
        m_durationSettled = true;
        qWarning().noquote() << "Failed to load duration: " + description;
    }
    onError();
}

void PlayerViewModel::mediaStatusReported(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) {
        m_firstPicture.itemLoaded(showsPicture());
    } else if (status == QMediaPlayer::EndOfMedia) {
        onFinish();
    }
}

void PlayerViewModel::playbackStateReported(QMediaPlayer::PlaybackState state)
{
    // While a seek is on its way the back end passes through other states;
    // the state last asked for stands until the seek has arrived.
    if (m_seeksInFlight > 0) {
        return;
    }
    if (state == QMediaPlayer::PlayingState) {
        onPlay();
    } else {
        onPause();
    }
}

QString PlayerViewModel::separateAudioWorkingFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/player/video_with_separate_audio.mov");
}

void PlayerViewModel::loadVideoWithSeparateAudio(FFmpegWorkerProtocol &runner, const QUrl &videoURL,
                                                 const QUrl &audioURL,
                                                 SeparateAudioCompletion completion)
{
    const auto audio = MediaHeader::read(audioURL.toLocalFile().toStdString());
    if (!audio || !audio->hasAudioStream()) {
        qWarning().noquote() << "ERROR: Failed to load separate audio track";
        completion(std::nullopt);
        return;
    }
    const QString output = separateAudioWorkingFile();
    const QFileInfo outputInfo(output);
    // Written aside first; the extension tells ffmpeg the container.
    const QString partial =
        outputInfo.absolutePath() + QStringLiteral("/partial_") + outputInfo.fileName();
    if (!QDir().mkpath(outputInfo.absolutePath()) ||
        !QFile::setPermissions(outputInfo.absolutePath(), QFileDevice::ReadOwner |
                                                              QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner)) {
        qWarning().noquote() << "ERROR: Cannot create the folder " + outputInfo.absolutePath();
        completion(std::nullopt);
        return;
    }
    // The picture when there is one, and the separate audio in place of the
    // video's own sound; both copied as they are.
    const FFmpegWorkerProtocol::ArgumentList arguments = {"-y",
                                                          "-i",
                                                          ffmpegFileArgument(videoURL),
                                                          "-i",
                                                          ffmpegFileArgument(audioURL),
                                                          "-map",
                                                          "0:v:0?",
                                                          "-map",
                                                          "1:a:0",
                                                          "-c",
                                                          "copy",
                                                          "file:" + partial.toStdString()};
    runner.executeFFmpeg(arguments, [output, partial, completion = std::move(completion)](
                                        bool success, const std::string &log) {
        if (!success) {
            qWarning().noquote() << "ERROR: Failed to combine the video with the separate audio: " +
                                        QString::fromStdString(log).trimmed().section('\n', -1);
            completion(std::nullopt);
            return;
        }
        // In one step over the file a player may still be reading.
        std::error_code error;
        std::filesystem::rename(partial.toStdString(), output.toStdString(), error);
        if (error) {
            qWarning().noquote() << "ERROR: Failed to replace " + output + ": " +
                                        QString::fromStdString(error.message());
            QFile::remove(partial);
            completion(std::nullopt);
            return;
        }
        completion(QUrl::fromLocalFile(output));
    });
}

} // namespace QuillfernKit
