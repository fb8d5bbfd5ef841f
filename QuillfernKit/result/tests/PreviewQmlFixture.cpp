#include "PreviewQmlFixture.h"

#include "QuillfernScreenFactory.h"
#include "TestMedia.h"

#include <QQmlEngine>
#include <QThread>

using QuillfernKit::QuillfernFileInfo;
using QuillfernKit::QuillfernScreenFactory;

namespace {

QString pathText(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

} // namespace

PreviewQmlFixture::PreviewQmlFixture() = default;

PreviewQmlFixture::~PreviewQmlFixture()
{
    delete m_factory;
}

void PreviewQmlFixture::makeMedia()
{
    if (!m_vocals.isEmpty()) {
        return;
    }
    const TarnwickTest::TestMedia media(m_folder.path());
    m_vocals = pathText(media.wavTone("vocals #1.wav", {.frequency = 440, .seconds = m_seconds}));
    m_instruments =
        pathText(media.wavTone("instruments.wav", {.frequency = 660, .seconds = m_seconds}));
    m_audioInput = pathText(media.mp3Tone("input.mp3", {.seconds = m_seconds}));
    m_videoInput = pathText(media.mp4WithSound("input.mp4", m_seconds));
}

QObject *PreviewQmlFixture::makeFactory(bool video, bool withStems)
{
    makeMedia();
    return makeFactoryFor(video ? m_videoInput : m_audioInput, withStems);
}

QObject *PreviewQmlFixture::makeHdVideoFactory()
{
    makeMedia();
    if (m_hdVideoInput.isEmpty()) {
        const TarnwickTest::TestMedia media(m_folder.path());
        m_hdVideoInput = pathText(media.mp4WithSound("input-720p.mp4", m_seconds, "1280x720"));
    }
    return makeFactoryFor(m_hdVideoInput, true);
}

void PreviewQmlFixture::holdGuiThread(int milliseconds) const
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

QObject *PreviewQmlFixture::makeFactoryFor(const QString &input, bool withStems)
{
    // The previous test's view goes first: it is deleted later as well.
    if (m_factory) {
        m_factory->deleteLater();
    }
    QuillfernFileInfo record = QuillfernFileInfo::getFileInfoModel(QUrl::fromLocalFile(input));
    if (withStems) {
        record.vocalOutputPath = m_vocals;
        record.musicOutputPath = m_instruments;
    }
    QuillfernScreenFactory::Options options;
    options.mixerOutput = QuillfernKit::AudioMixerEngine::Output::nullOutput;
    m_factory = new QuillfernScreenFactory(record, pathText(m_folder.path() / "export"),
                                           std::move(options), this);
    QQmlEngine::setObjectOwnership(m_factory, QQmlEngine::CppOwnership);
    return m_factory;
}
