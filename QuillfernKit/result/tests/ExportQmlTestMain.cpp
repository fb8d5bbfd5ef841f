#include "FakeExporter.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QUrl>

#include <memory>

Q_IMPORT_QML_PLUGIN(QuillfernKit_UiPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_SeparationPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_ResultPlugin)

// Lets the tests import the export screens from the resources, make fake
// exporters (ExportTest.FakeExporter) and play a generated song
// (the context property songUrl).
class ExportQmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        m_folder = std::make_unique<TarnwickTest::TempFolder>();
        const TarnwickTest::TestMedia media(m_folder->path());
        TarnwickTest::ToneOptions tone;
        tone.seconds = 4.0;
        m_song = QUrl::fromLocalFile(
            QString::fromStdString(media.mp3Tone("export song.mp3", tone).string()));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterType<FakeExporter>("ExportTest", 1, 0, "FakeExporter");
        engine->rootContext()->setContextProperty(QStringLiteral("songUrl"), m_song);
    }

    void cleanupTestCase() { m_folder.reset(); }

private:
    std::unique_ptr<TarnwickTest::TempFolder> m_folder;
    QUrl m_song;
};

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    ExportQmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "result_export_qml_tests", QUICK_TEST_SOURCE_DIR,
                                      &setup);
}

#include "ExportQmlTestMain.moc"
