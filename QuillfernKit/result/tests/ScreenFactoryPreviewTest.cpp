#include "QuillfernScreenFactory.h"

#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>

#include <QUrl>

using namespace QuillfernKit;

namespace {

// Counts the calls the screen makes of its delegate.
class CountingDelegate : public QObject, public ComparisonScreenDelegate
{
public:
    void backToHome() override { ++backToHomeCalls; }
    void showProfile() override { ++showProfileCalls; }
    std::pair<bool, int> ratingDialogConfig() override { return {false, 1}; }
    void logAnalytics(const QString &, const QString &, const QString &) override {}
    void logTWKProcessAnalytics(const QuillfernProcessState &, AnalyticsHelper::State,
                                std::optional<double>, bool) override
    {
    }
    void logDenoiseStep(const ProcessState &, AnalyticsHelper::State, std::optional<double>,
                        bool) override
    {
    }

    int backToHomeCalls = 0;
    int showProfileCalls = 0;
};

class ScreenFactoryPreviewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const TarnwickTest::ToneOptions vocals{.frequency = 440.0, .seconds = 1.0};
        const TarnwickTest::ToneOptions music{.frequency = 660.0, .seconds = 1.0};
        m_input = path(m_media.mp3Tone("a #1?.mp3"));
        m_vocals = path(m_media.mp3Tone("vocal %20.mp3", vocals));
        m_music = path(m_media.mp3Tone("music.mp3", music));
    }

    static QString path(const std::filesystem::path &file) { return QString::fromStdString(file); }

    std::unique_ptr<QuillfernScreenFactory> makeFactory(bool withStems)
    {
        QuillfernScreenFactory::Options options;
        options.mixerOutput = AudioMixerEngine::Output::nullOutput;
        const QUrl input = QUrl::fromLocalFile(m_input);
        const QuillfernFileInfo record =
            withStems ? QuillfernFileInfo::getFileInfoModel(input, QUrl::fromLocalFile(m_vocals),
                                                            QUrl::fromLocalFile(m_music))
                      : QuillfernFileInfo::getFileInfoModel(input);
        return std::make_unique<QuillfernScreenFactory>(record, path(m_folder.file("OUTPUT")),
                                                        std::move(options));
    }

    TarnwickTest::TempFolder m_folder;
    TarnwickTest::TestMedia m_media{m_folder.path()};
    QString m_input;
    QString m_vocals;
    QString m_music;
};

} // namespace

TEST_F(ScreenFactoryPreviewTest, StemsGoIntoTheMixerAtTheRowsVolumes)
{
    auto factory = makeFactory(true);
    // The mixer starts its instruments silent; the rows start both at full.
    ASSERT_EQ(factory->audioMixer()->instrumentsVolume(), 0.0f);
    factory->manager()->vocalAudioControlsViewModel()->setVolume(0.25);
    factory->setupPreview();
    EXPECT_EQ(factory->audioMixer()->vocalsPath(), m_vocals);
    EXPECT_EQ(factory->audioMixer()->instrumentsPath(), m_music);
    EXPECT_FLOAT_EQ(factory->audioMixer()->vocalsVolume(), 0.25f);
    EXPECT_FLOAT_EQ(factory->audioMixer()->instrumentsVolume(), 1.0f);
    EXPECT_TRUE(factory->player()->isMuted());
    EXPECT_EQ(factory->player()->player()->source(), QUrl::fromLocalFile(m_input));
}

TEST_F(ScreenFactoryPreviewTest, NothingLoadsWithoutBothStems)
{
    auto factory = makeFactory(false);
    factory->setupPreview();
    EXPECT_TRUE(factory->audioMixer()->vocalsPath().isEmpty());
    EXPECT_TRUE(factory->audioMixer()->instrumentsPath().isEmpty());
    EXPECT_EQ(factory->audioMixer()->instrumentsVolume(), 0.0f);
    EXPECT_FALSE(factory->player()->isMuted());
}

TEST_F(ScreenFactoryPreviewTest, ProfileAndHomeReachTheDelegateWhileItLives)
{
    auto factory = makeFactory(false);
    factory->showProfile();
    factory->backToHome();
    auto delegate = std::make_unique<CountingDelegate>();
    factory->setDelegate(delegate.get());
    factory->showProfile();
    factory->backToHome();
    factory->backToHome();
    EXPECT_EQ(delegate->showProfileCalls, 1);
    EXPECT_EQ(delegate->backToHomeCalls, 2);
    delegate.reset();
    factory->showProfile();
    factory->backToHome();
}
