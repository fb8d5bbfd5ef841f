#include "WaveformItem.h"
#include "BarSliderModel.h"
#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"
#include "WaveformViewModel.h"

#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdlib>
#include <memory>

Q_IMPORT_QML_PLUGIN(QuillfernKit_ResultPlugin)

using namespace QuillfernKit;
using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;
using TarnwickTest::waitUntil;

namespace {

const QColor tint(255, 94, 89);
const QColor wave(40, 90, 200);

bool near(QRgb pixel, const QColor &color)
{
    return std::abs(qRed(pixel) - color.red()) <= 8 &&
           std::abs(qGreen(pixel) - color.green()) <= 8 &&
           std::abs(qBlue(pixel) - color.blue()) <= 8;
}

// A 400 × 100 waveform of a one-second tone in a shown window.
class WaveformItemTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void SetUp() override
    {
        const auto file = TestMedia(folder.path()).wavTone("tone.wav", {.seconds = 1.0});
        model.setAudioURL(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        ASSERT_TRUE(waitUntil([this] { return !model.isLoading(); }, 10000));
        ASSERT_FALSE(model.samples().isEmpty());
        window.resize(400, 100);
        item.setSize(QSizeF(400, 100));
        item.setTintColor(tint);
        item.setWaveColor(wave);
        item.setViewModel(&model);
        item.setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(waitUntil([this] { return item.hasImages(); }, 10000));
        ASSERT_TRUE(nextFrame());
    }

    bool nextFrame()
    {
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.update();
        return waitUntil([&swapped] { return swapped.size() > 0; }, 5000);
    }

    QImage picture() { return window.grabWindow(); }

    TempFolder folder;
    WaveformViewModel model;
    QQuickWindow window;
    WaveformItem item;
};

} // namespace

TEST_F(WaveformItemTest, TintLeftOfThePositionAndWaveColourRightOfIt)
{
    item.setPosition(model.fileDuration() / 2);
    ASSERT_TRUE(nextFrame());
    QImage image = picture();
    EXPECT_TRUE(near(image.pixel(100, 50), tint)) << std::hex << image.pixel(100, 50);
    EXPECT_TRUE(near(image.pixel(300, 50), wave)) << std::hex << image.pixel(300, 50);

    item.setPosition(0);
    ASSERT_TRUE(nextFrame());
    image = picture();
    EXPECT_TRUE(near(image.pixel(100, 50), wave)) << std::hex << image.pixel(100, 50);
}

TEST_F(WaveformItemTest, PositionChangesBuildNoImage)
{
    const int builds = item.imageBuildCount();
    for (int step = 0; step <= 20; ++step) {
        item.setPosition(model.fileDuration() * step / 20);
        ASSERT_TRUE(nextFrame());
    }
    EXPECT_DOUBLE_EQ(item.playedFraction(), 1.0);
    EXPECT_EQ(item.imageBuildCount(), builds);
}

TEST_F(WaveformItemTest, SizeAndMultiplierChangesBuildOneImageEach)
{
    const int builds = item.imageBuildCount();
    QSignalSpy published(&item, &WaveformItem::hasImagesChanged);
    item.setVolumeMultiplier(2);
    item.setVolumeMultiplier(2);
    item.setSize(QSizeF(300, 100));
    ASSERT_TRUE(waitUntil([this, builds] { return item.imageBuildCount() == builds + 2; }, 5000));
    item.setSize(QSizeF(300, 100));
    ASSERT_TRUE(nextFrame());
    ASSERT_TRUE(nextFrame());
    EXPECT_EQ(item.imageBuildCount(), builds + 2);
    EXPECT_TRUE(item.hasImages());
    EXPECT_EQ(published.size(), 0);
}

TEST_F(WaveformItemTest, SeekTargetsFollowTheItemsWidthAndTheFilesDuration)
{
    EXPECT_DOUBLE_EQ(item.seekTarget(100), model.fileDuration() / 4);
    EXPECT_DOUBLE_EQ(item.seekTarget(-5), 0);
    EXPECT_DOUBLE_EQ(item.seekTarget(900), model.fileDuration());
}

TEST_F(WaveformItemTest, AFileWithoutAudioLeavesNothingToDraw)
{
    const auto corrupt = TestMedia(folder.path()).corruptFile("broken.mp3");
    WaveformViewModel broken(QUrl::fromLocalFile(QString::fromStdString(corrupt.string())));
    ASSERT_TRUE(waitUntil([&broken] { return !broken.isLoading(); }, 10000));
    QSignalSpy published(&item, &WaveformItem::hasImagesChanged);
    item.setViewModel(&broken);
    ASSERT_TRUE(waitUntil([&published] { return published.size() == 1; }, 5000));
    EXPECT_FALSE(item.hasImages());
    ASSERT_TRUE(nextFrame());
    EXPECT_TRUE(near(picture().pixel(100, 50), Qt::white));
}

TEST(WaveformItemQml, ControlsAndHelpersAreUsableFromQml)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\n"
                      "import QuillfernKit.Result\n"
                      "QtObject {\n"
                      "    property color accent: ViewUtilities.color('#ff5e59')\n"
                      "    property string elapsed: ViewUtilities.elapsedText(999.2)\n"
                      "    property string percent: ViewUtilities.percentText(0.42)\n"
                      "    property string speed: ViewUtilities.speedText(105)\n"
                      "    property real fraction: ViewUtilities.sliderDragFraction(50, 0)\n"
                      "    property var strip: BarSliderModel { minValue: -12; maxValue: 12 }\n"
                      "    property var waveform: WaveformItem { width: 200 }\n"
                      "}\n",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    const std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->property("accent").value<QColor>(), QColor(255, 94, 89));
    EXPECT_EQ(root->property("elapsed").toString(), "00:01");
    EXPECT_EQ(root->property("percent").toString(), "42%");
    EXPECT_EQ(root->property("speed").toString(), "1.05x");
    EXPECT_EQ(root->property("fraction").toDouble(), 0);
    const auto *strip = root->property("strip").value<BarSliderModel *>();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->values().size(), 25);
    const auto *waveform = root->property("waveform").value<WaveformItem *>();
    ASSERT_TRUE(waveform);
    EXPECT_EQ(waveform->seekTarget(100), 0);
}
