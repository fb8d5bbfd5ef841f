#include "QtWait.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(QuillfernKit_ResultPlugin)

using TarnwickTest::TempFolder;
using TarnwickTest::TestMedia;
using TarnwickTest::waitUntil;

TEST(WaveformQml, WaveformModelAndPlayStatesAreUsableFromQml)
{
    TempFolder folder;
    TestMedia media(folder.path());
    const auto file = media.wavTone("qml.wav", {.seconds = 0.1});
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QuillfernKit.Result\n"
                      "WaveformViewModel {\n"
                      "    property int count: samples.length\n"
                      "    property int finish: PlayerState.finish\n"
                      "    property int scopedFinish: PlayerState.PlayerState.finish\n"
                      "}\n",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    const std::unique_ptr<QObject> model(component.create());
    ASSERT_TRUE(model);
    model->setProperty("audioURL", QUrl::fromLocalFile(QString::fromStdString(file.string())));
    EXPECT_NEAR(model->property("fileDuration").toDouble(), 100, 0.01);
    ASSERT_TRUE(waitUntil([&model] { return !model->property("isLoading").toBool(); }, 10000));
    EXPECT_EQ(model->property("count").toInt(), 4410);
    EXPECT_EQ(model->property("finish").toInt(), 2);
    EXPECT_EQ(model->property("scopedFinish").toInt(), 2);
}
