#include "QuillfernScreenFactory.h"

#include "ReviewRule.h"
#include "StoreReviewRequester.h"
#include "UserDefaultsManager.h"

#include <QSettings>
#include <QTimer>

namespace QuillfernKit {

QuillfernScreenFactory::QuillfernScreenFactory(const QuillfernFileInfo &fileInfoModel,
                                               const QString &exportDirectory, Options options,
                                               QObject *parent)
    : QObject(parent),
      m_reviewRequester(options.reviewRequester ? std::move(options.reviewRequester)
                                                : std::make_unique<StoreReviewRequester>()),
      m_manager(new QuillfernManager(fileInfoModel, exportDirectory, this)),
      m_audioMixer(new AudioMixerEngine(options.mixerOutput, this)),
      m_player(new PlayerViewModel(QUrl::fromLocalFile(fileInfoModel.filePath), this))
{
}

QuillfernScreenFactory::~QuillfernScreenFactory()
{
    // The parts go before the runners they may still use.
    delete m_player;
    delete m_audioMixer;
    delete m_manager;
}

void QuillfernScreenFactory::setupPreview()
{
    const QuillfernFileInfo &record = m_manager->fileInfoModel();
    if (!record.vocalOutputPath || !record.musicOutputPath) {
        return;
    }
    m_audioMixer->loadTracks(QUrl::fromLocalFile(*record.vocalOutputPath),
                             QUrl::fromLocalFile(*record.musicOutputPath));
    m_audioMixer->setVocalsVolume(
        static_cast<float>(m_manager->vocalAudioControlsViewModel()->volume()));
    m_audioMixer->setInstrumentsVolume(
        static_cast<float>(m_manager->instrumentsAudioControlsViewModel()->volume()));
    m_player->load(QUrl::fromLocalFile(record.filePath), true);
}

void QuillfernScreenFactory::showProfile()
{
    if (ComparisonScreenDelegate *delegate = m_manager->delegate()) {
        delegate->showProfile();
    }
}

void QuillfernScreenFactory::backToHome()
{
    if (ComparisonScreenDelegate *delegate = m_manager->delegate()) {
        delegate->backToHome();
    }
}

void QuillfernScreenFactory::scheduleReviewRequest()
{
    if (std::exchange(m_reviewScheduled, true)) {
        return;
    }
    QTimer::singleShot(reviewDelayMilliseconds, this, &QuillfernScreenFactory::requestReviewIfDue);
}

void QuillfernScreenFactory::requestReviewIfDue()
{
    ComparisonScreenDelegate *delegate = m_manager->delegate();
    if (!delegate || m_reviewAsked) {
        return;
    }
    const auto [enabled, interval] = delegate->ratingDialogConfig();
    const int count = UserDefaultsManager::userDefaults()
                          .value(QLatin1String(QuillfernManager::sessionCountKey), 0)
                          .toInt();
    if (ReviewRule::isDue(enabled, interval, count)) {
        m_reviewAsked = true;
        m_reviewRequester->request();
    }
}

} // namespace QuillfernKit
