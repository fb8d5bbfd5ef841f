#include "DenoiseScreenFixture.h"

#include "DenoiseFileInfoModel.h"
#include "UserDefaultsManager.h"

#include <QSettings>
#include <QUrl>

using namespace QuillfernKit;

class DenoiseScreenFixture::CountingRequester : public ReviewRequester
{
public:
    explicit CountingRequester(DenoiseScreenFixture &fixture) : m_fixture(fixture) {}
    void request() override
    {
        ++requests;
        Q_EMIT m_fixture.delegateCalled();
    }
    int requests = 0;

private:
    DenoiseScreenFixture &m_fixture;
};

DenoiseScreenFixture::DenoiseScreenFixture(QObject *parent)
    : QObject(parent), m_requester(std::make_shared<CountingRequester>(*this))
{
    const TarnwickTest::TestMedia media(m_folder.path());
    m_song = QString::fromStdString(media.wavTone("song.wav"));
    m_clip = QString::fromStdString(media.mp4WithSound("clip.mp4"));
    m_denoised = QString::fromStdString(media.mp3Tone("denoised_audio.mp3"));
    m_failingRunner.setMode(DenoiseTest::HoldingRunner::Mode::FailWrites);
    m_holdingRunner.setMode(DenoiseTest::HoldingRunner::Mode::HoldWrites);
}

DenoiseScreenFixture::~DenoiseScreenFixture()
{
    discardFactories();
}

int DenoiseScreenFixture::reviewRequests() const
{
    return m_requester->requests;
}

DenoiseScreenFactory *DenoiseScreenFixture::makeFactory(const QString &input, bool finished,
                                                        FFmpegWorkerProtocol *runner)
{
    FileInfoModel model = FileInfoModel::getFileInfoModel(QUrl::fromLocalFile(input));
    if (finished) {
        model.nrv3DenoiseFilePath = m_denoised;
        model.nrv3OutputPath = m_denoised;
    }
    DenoiseScreenFactory::Options options;
    options.ffmpegWorkerProtocol = runner;
    options.reviewRequester = m_requester;
    options.viewModel.managerCollaborators.reachability = &m_reachable;
    options.viewModel.managerCollaborators.readToken = [] {
        return std::optional<QString>(QStringLiteral("token"));
    };
    auto *factory = new DenoiseScreenFactory(model, QString::fromStdString(m_folder.file("OUTPUT")),
                                             std::move(options), this);
    factory->setDelegate(this);
    return factory;
}

DenoiseScreenFactory *DenoiseScreenFixture::newFactory(bool video, bool finished, bool failingBoost)
{
    return makeFactory(video ? m_clip : m_song, finished,
                       failingBoost ? &m_failingRunner : nullptr);
}

DenoiseScreenFactory *DenoiseScreenFixture::newHeldFactory()
{
    return makeFactory(m_song, false, &m_holdingRunner);
}

void DenoiseScreenFixture::failJob(ComparisonViewModel *viewModel)
{
    viewModel->onDenoiseFailed(ErrorType(ErrorType::Case::canceledByUser));
}

void DenoiseScreenFixture::completeJob(ComparisonViewModel *viewModel)
{
    viewModel->onDenoiseCompleted(m_denoised);
}

void DenoiseScreenFixture::setSessionCount(int count)
{
    QSettings &defaults = UserDefaultsManager::userDefaults();
    defaults.setValue(QLatin1String(ComparisonViewModel::sessionCountKey), count);
    defaults.sync();
}

void DenoiseScreenFixture::discardFactories()
{
    qDeleteAll(findChildren<DenoiseScreenFactory *>(Qt::FindDirectChildrenOnly));
}

void DenoiseScreenFixture::backToHome()
{
    ++m_backToHomeCalls;
    Q_EMIT delegateCalled();
}
