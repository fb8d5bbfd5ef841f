#include "ScreenFixture.h"

#include "QuillfernFileInfo.h"
#include "UserDefaultsManager.h"

#include <QUrl>

using namespace QuillfernKit;

ScreenFixture::ScreenFixture(QObject *parent) : QObject(parent)
{
    // A stereo song: a tone in the middle and one on the left only.
    const TarnwickTest::TestMedia media(m_folder.path());
    m_song = QString::fromStdString(
        media.generate({"-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-f", "lavfi", "-i",
                        "sine=frequency=660:duration=2", "-filter_complex",
                        "[0][1]amerge=inputs=2,pan=stereo|c0=c0+c1|c1=c0", "-c:a", "libmp3lame"},
                       "song.mp3"));
    UserDefaultsManager::setAuthorizationToken(m_server.token());
}

QuillfernScreenFactory *ScreenFixture::newFactory()
{
    QuillfernScreenFactory::Options options;
    options.mixerOutput = AudioMixerEngine::Output::nullOutput;
    auto *factory = new QuillfernScreenFactory(
        QuillfernFileInfo::getFileInfoModel(QUrl::fromLocalFile(m_song)),
        QString::fromStdString(m_folder.file("OUTPUT")), std::move(options), this);
    factory->setDelegate(this);
    factory->manager()->setJobTimings(50, 2000);
    return factory;
}

void ScreenFixture::discardFactories()
{
    qDeleteAll(findChildren<QuillfernScreenFactory *>(Qt::FindDirectChildrenOnly));
}

void ScreenFixture::setProcessOngoing(QuillfernManager *manager, bool ongoing)
{
    manager->setIsProcessOngoing(ongoing);
}

void ScreenFixture::failJob(QuillfernManager *manager)
{
    manager->onFailed(QuillfernProcessState::INITIALIZING(m_song, ProcessMode::AUDIO),
                      ErrorType(ErrorType::Case::canceledByUser));
}

int ScreenFixture::requestCount(const QString &endpoint) const
{
    return static_cast<int>(m_server.requestCount(endpoint));
}

void ScreenFixture::backToHome()
{
    ++m_backToHomeCalls;
    Q_EMIT delegateCalled();
}

void ScreenFixture::showProfile()
{
    ++m_showProfileCalls;
    Q_EMIT delegateCalled();
}
