#pragma once

#include "AudioMixerEngine.h"
#include "FFmpegWorkerService.h"
#include "PlayerViewModel.h"
#include "QuillfernFileInfo.h"
#include "QuillfernManager.h"
#include "ReviewRequester.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace QuillfernKit {

// Makes and owns what one separation result screen works with: the result
// manager (with its own FFmpeg runner), the live mixer, the input's player
// (with a runner of its own for its remuxing) and the review requester.
// The page owns the factory; everything goes with it.
class QuillfernScreenFactory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the program for each separation result screen.")
    Q_PROPERTY(QuillfernManager *manager READ manager CONSTANT)
    Q_PROPERTY(AudioMixerEngine *audioMixer READ audioMixer CONSTANT)
    Q_PROPERTY(PlayerViewModel *playerVM READ player CONSTANT)

public:
    // How long after the result's first showing the review is considered.
    static constexpr int reviewDelayMilliseconds = 1000;

    struct Options
    {
        AudioMixerEngine::Output mixerOutput = AudioMixerEngine::Output::device;
        // Null: the desktop's store-review layer.
        std::unique_ptr<ReviewRequester> reviewRequester;
    };

    QuillfernScreenFactory(const QuillfernFileInfo &fileInfoModel, const QString &exportDirectory,
                           Options options, QObject *parent = nullptr);
    ~QuillfernScreenFactory() override;

    // The screen's delegate, held weakly: D is a QObject implementing
    // ComparisonScreenDelegate.
    template <class D> void setDelegate(D *delegate) { m_manager->setDelegate(delegate); }

    QuillfernManager *manager() const { return m_manager; }
    AudioMixerEngine *audioMixer() const { return m_audioMixer; }
    PlayerViewModel *player() const { return m_player; }
    Tarnwick::FFmpegWorkerService &playerRunner() { return m_playerRunner; }

    // Puts the record's stems into the mixer at the stem rows' volumes and
    // the input file into the player, muted; nothing while a stem is absent.
    Q_INVOKABLE void setupPreview();
    // The delegate's profile and way home; nothing once it is gone.
    Q_INVOKABLE void showProfile();
    Q_INVOKABLE void backToHome();

    // Considers a store review a second from now, at most once per screen.
    Q_INVOKABLE void scheduleReviewRequest();
    // Asks for a store review when the delegate's switches and the count of
    // finished separations say so; at most once per screen.
    Q_INVOKABLE void requestReviewIfDue();

private:
    Tarnwick::FFmpegWorkerService m_playerRunner;
    std::unique_ptr<ReviewRequester> m_reviewRequester;
    QuillfernManager *m_manager;
    AudioMixerEngine *m_audioMixer;
    PlayerViewModel *m_player;
    bool m_reviewScheduled = false;
    bool m_reviewAsked = false;
};

} // namespace QuillfernKit
