#include "AudioMixerEngine.h"
#include "MessageCapture.h"
#include "MixerTestStems.h"
#include "MixSignal.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

using QuillfernKit::AudioMixerEngine;
using QuillfernKit::PlayerState;

namespace {

constexpr int left = MixerTestStems::left;
constexpr int right = MixerTestStems::right;

class AudioMixerEngineTest : public ::testing::Test
{
protected:
    std::unique_ptr<AudioMixerEngine> mixer(const std::filesystem::path &vocals,
                                            const std::filesystem::path &instruments)
    {
        auto engine = std::make_unique<AudioMixerEngine>(AudioMixerEngine::Output::offline);
        engine->loadTracks(QUrl::fromLocalFile(QString::fromStdString(vocals.string())),
                           QUrl::fromLocalFile(QString::fromStdString(instruments.string())));
        return engine;
    }

    static MixSignal render(AudioMixerEngine &engine, double seconds)
    {
        const int rate = engine.outputSampleRate();
        return MixSignal(engine.render(std::llround(seconds * rate)), rate);
    }

    // Renders the pieces one after the other, running `change` before each.
    template <typename Change>
    static MixSignal renderPieces(AudioMixerEngine &engine, const std::vector<double> &seconds,
                                  Change change)
    {
        std::vector<float> mix;
        for (std::size_t piece = 0; piece < seconds.size(); ++piece) {
            change(piece);
            const auto part =
                engine.render(std::llround(seconds[piece] * engine.outputSampleRate()));
            mix.insert(mix.end(), part.begin(), part.end());
        }
        return MixSignal(std::move(mix), engine.outputSampleRate());
    }

    TarnwickTest::TempFolder folder;
    MixerTestStems stems{folder.path()};
};

// A value each setter with a NOTIFY signal can take that differs from what a
// freshly loaded mixer holds.
struct NotifyCase
{
    const char *property;
    QVariant value;
};

const std::vector<NotifyCase> notifyCases{
    {"playerState", QVariant::fromValue(PlayerState::play)},
    {"vocalsVolume", QVariant(0.5f)},
    {"instrumentsVolume", QVariant(0.25f)},
    {"vocalsPitch", QVariant(5)},
    {"instrumentsPitch", QVariant(-3)},
    {"speed", QVariant(150)},
    {"fileDuration", QVariant(2500.0)},
    {"currentDuration", QVariant(750.0)},
};

class MixerNotifyTest : public AudioMixerEngineTest,
                        public ::testing::WithParamInterface<NotifyCase>
{
};

TEST_P(MixerNotifyTest, NotifiesOnlyARealChange)
{
    const NotifyCase &change = GetParam();
    auto engine = mixer(stems.tone("v.wav", MixerTestStems::left, 440, 1.0),
                        stems.tone("i.wav", MixerTestStems::right, 330, 1.0));
    const QMetaObject &meta = AudioMixerEngine::staticMetaObject;
    const QMetaProperty property = meta.property(meta.indexOfProperty(change.property));
    ASSERT_TRUE(property.isValid());
    QSignalSpy notified(engine.get(), property.notifySignal());
    ASSERT_TRUE(notified.isValid());

    ASSERT_TRUE(property.write(engine.get(), property.read(engine.get())));
    EXPECT_EQ(notified.count(), 0) << "the value it already held";
    ASSERT_TRUE(property.write(engine.get(), change.value));
    EXPECT_EQ(notified.count(), 1) << "a new value";
    EXPECT_EQ(property.read(engine.get()), change.value);
    ASSERT_TRUE(property.write(engine.get(), change.value));
    EXPECT_EQ(notified.count(), 1) << "the new value again";
}

INSTANTIATE_TEST_SUITE_P(Setters, MixerNotifyTest, ::testing::ValuesIn(notifyCases),
                         [](const auto &info) { return std::string(info.param.property); });

TEST(MixerNotifyCasesTest, CoverEverySetterWithANotifySignal)
{
    const QMetaObject &meta = AudioMixerEngine::staticMetaObject;
    for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index) {
        const QMetaProperty property = meta.property(index);
        if (!property.isWritable() || !property.hasNotifySignal()) {
            continue;
        }
        const auto covered =
            std::any_of(notifyCases.begin(), notifyCases.end(),
                        [&](const auto &c) { return QByteArray(c.property) == property.name(); });
        EXPECT_TRUE(covered) << property.name();
    }
}

struct PitchCase
{
    const char *name;
    int vocalsPitch;
    int instrumentsPitch;
    bool prepareAgain;
    double vocalsFactor;
    double instrumentsFactor;
};

class MixerPitchTest : public AudioMixerEngineTest, public ::testing::WithParamInterface<PitchCase>
{
};

TEST_P(MixerPitchTest, ShiftsOnlyItsOwnStemAndKeepsTheLength)
{
    const PitchCase &pitch = GetParam();
    auto engine = mixer(stems.tone("v.wav", MixerTestStems::left, 440, 3.0),
                        stems.tone("i.wav", MixerTestStems::right, 330, 3.0));
    engine->setInstrumentsVolume(1.0f);
    engine->setVocalsPitch(pitch.vocalsPitch);
    engine->setInstrumentsPitch(pitch.instrumentsPitch);
    if (pitch.prepareAgain) {
        engine->prepareAndStart(true);
    }
    engine->play();
    const MixSignal mix = render(*engine, 3.5);

    // Within 1 %; 2 % below normal pitch, where Rubber Band's faster engine
    // renders a pure tone up to about 1 % flat.
    const auto tolerance = [](double factor) { return factor < 1.0 ? 0.02 : 0.01; };
    const double vocals = 440 * pitch.vocalsFactor;
    const double instruments = 330 * pitch.instrumentsFactor;
    EXPECT_NEAR(mix.frequency(left, 0.5, 2.5), vocals, vocals * tolerance(pitch.vocalsFactor));
    EXPECT_NEAR(mix.frequency(right, 0.5, 2.5), instruments,
                instruments * tolerance(pitch.instrumentsFactor));
    EXPECT_NEAR(mix.lastSoundAt(left), 3.0, 0.05);
    EXPECT_NEAR(mix.lastSoundAt(right), 3.0, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Pitches, MixerPitchTest,
    ::testing::Values(PitchCase{"vocalsUpAnOctave", 12, 0, false, 2.0, 1.0},
                      PitchCase{"instrumentsUpAnOctave", 0, 12, false, 1.0, 2.0},
                      PitchCase{"bothApart", -12, 7, false, 0.5, std::exp2(7 / 12.0)},
                      PitchCase{"setterClampsToAnOctave", 20, -20, false, 2.0, 0.5},
                      PitchCase{"prepareAppliesTheStoredValue", 20, 0, true, std::exp2(20 / 12.0),
                                1.0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AudioMixerEngineTest, SpeedConsumesTheInputFasterAtTheSamePitch)
{
    auto engine = mixer(stems.bursts("v.wav", MixerTestStems::left, 1000, 6.0),
                        stems.tone("i.wav", MixerTestStems::right, 440, 6.0));
    engine->setInstrumentsVolume(1.0f);
    engine->setSpeed(150);
    engine->play();
    const MixSignal mix = render(*engine, 3.0);
    engine->updateCurrentDuration();

    const auto bursts = mix.burstCentres(left);
    ASSERT_GE(bursts.size(), 8u);
    const double spacing = (bursts.back() - bursts.front()) / double(bursts.size() - 1);
    EXPECT_NEAR(spacing, 0.5 / 1.5, 0.5 / 1.5 * 0.01);
    EXPECT_NEAR(mix.frequency(right, 0.5, 2.5), 440, 4.4);
    EXPECT_NEAR(engine->currentDuration(), 4500, 25);
}

struct SpeedCase
{
    const char *name;
    int speed;
    bool prepareAgain;
    double factor;
};

class MixerSpeedTest : public AudioMixerEngineTest, public ::testing::WithParamInterface<SpeedCase>
{
};

TEST_P(MixerSpeedTest, PositionAdvancesByTheAppliedSpeed)
{
    const SpeedCase &speed = GetParam();
    auto engine = mixer(stems.tone("v.wav", MixerTestStems::left, 440, 8.0),
                        stems.tone("i.wav", MixerTestStems::right, 330, 8.0));
    engine->setSpeed(speed.speed);
    if (speed.prepareAgain) {
        engine->prepareAndStart(true);
    }
    EXPECT_EQ(engine->speed(), speed.speed);
    engine->play();
    render(*engine, 1.0);
    engine->updateCurrentDuration();
    EXPECT_NEAR(engine->currentDuration(), 1000 * speed.factor, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, MixerSpeedTest,
    ::testing::Values(SpeedCase{"normal", 100, false, 1.0}, SpeedCase{"slow", 50, false, 0.5},
                      SpeedCase{"setterClampsHigh", 300, false, 2.0},
                      SpeedCase{"setterClampsLow", 20, false, 0.5},
                      SpeedCase{"prepareAppliesTheStoredValue", 300, true, 3.0},
                      SpeedCase{"prepareNeverStopsTheStretcher", 0, true, 0.1},
                      SpeedCase{"prepareNeverRunsBackwards", -100, true, 0.1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AudioMixerEngineTest, StemsStayAlignedThroughPitchSpeedAndSeeks)
{
    auto engine = mixer(stems.pulses("v.wav", MixerTestStems::left, 900, 20.0),
                        stems.pulses("i.wav", MixerTestStems::right, 700, 20.0, 48000));
    engine->setInstrumentsVolume(1.0f);
    engine->play();
    const std::vector<double> pieces{1.2, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5};
    std::vector<double> pieceStarts{0.0};
    std::partial_sum(pieces.begin(), pieces.end() - 1, std::back_inserter(pieceStarts));
    const MixSignal mix = renderPieces(*engine, pieces, [&](std::size_t piece) {
        switch (piece) {
        case 1:
            engine->setVocalsPitch(7);
            engine->setInstrumentsPitch(-5);
            break;
        case 2:
            engine->setSpeed(150);
            break;
        case 3:
            engine->seek(7730);
            break;
        case 4:
            engine->setVocalsPitch(-12);
            engine->setInstrumentsPitch(12);
            engine->setSpeed(75);
            break;
        case 5:
            engine->seek(2210);
            break;
        case 6:
            engine->setVocalsPitch(3);
            engine->setSpeed(200);
            break;
        }
    });

    const auto vocals = mix.burstCentres(left);
    const auto instruments = mix.burstCentres(right);
    ASSERT_GE(vocals.size(), 26u);
    ASSERT_EQ(vocals.size(), instruments.size());
    std::vector<int> pulsesPerPiece(pieces.size(), 0);
    for (std::size_t pulse = 0; pulse < vocals.size(); ++pulse) {
        EXPECT_LT(std::abs(vocals[pulse] - instruments[pulse]), 0.005)
            << "pulse at " << vocals[pulse];
        const auto piece = std::upper_bound(pieceStarts.begin(), pieceStarts.end(), vocals[pulse]) -
                           pieceStarts.begin() - 1;
        ++pulsesPerPiece[static_cast<std::size_t>(piece)];
    }
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        EXPECT_GE(pulsesPerPiece[piece], 2) << "piece " << piece;
    }
}

TEST_F(AudioMixerEngineTest, ChangesWhilePlayingFadeOverWithoutAClick)
{
    auto engine = mixer(stems.tone("v.wav", MixerTestStems::left, 440, 6.0),
                        stems.tone("i.wav", MixerTestStems::right, 330, 6.0));
    engine->setInstrumentsVolume(1.0f);
    engine->play();
    const MixSignal mix = renderPieces(*engine, {0.5, 0.5, 0.5, 0.5, 0.5}, [&](std::size_t piece) {
        switch (piece) {
        case 1:
            engine->setVocalsPitch(5);
            break;
        case 2:
            engine->setSpeed(140);
            break;
        case 3:
            engine->setInstrumentsPitch(-7);
            engine->setSpeed(80);
            break;
        case 4:
            engine->setVocalsPitch(0);
            engine->setInstrumentsPitch(0);
            engine->setSpeed(100);
            break;
        }
    });
    // A tone of amplitude 0.5 below 600 Hz moves by less than 0.05 from one
    // frame to the next, and two ways fading over by no more than twice
    // that; cutting from one way to the other jumps by up to the full swing.
    EXPECT_LT(mix.largestStep(left), 0.12);
    EXPECT_LT(mix.largestStep(right), 0.12);
}

TEST_F(AudioMixerEngineTest, InstrumentsStartSilentAndVolumeZeroSilencesAStem)
{
    auto engine = mixer(stems.tone("v.wav", MixerTestStems::left, 440, 4.0),
                        stems.tone("i.wav", MixerTestStems::right, 330, 4.0));
    EXPECT_FLOAT_EQ(engine->vocalsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(engine->instrumentsVolume(), 0.0f);
    engine->play();
    const MixSignal mix = renderPieces(*engine, {1.0, 1.0, 1.0}, [&](std::size_t piece) {
        if (piece == 1) {
            engine->setInstrumentsVolume(1.0f);
        } else if (piece == 2) {
            engine->setVocalsVolume(0.0f);
        }
    });
    EXPECT_GT(mix.rms(left, 0.2, 0.9), 0.3);
    EXPECT_EQ(mix.rms(right, 0.0, 1.0), 0.0);
    EXPECT_GT(mix.rms(right, 1.1, 1.9), 0.3);
    EXPECT_GT(mix.rms(left, 1.1, 1.9), 0.3);
    EXPECT_EQ(mix.rms(left, 2.0, 3.0), 0.0);
    EXPECT_GT(mix.rms(right, 2.1, 2.9), 0.3);
}

} // namespace
