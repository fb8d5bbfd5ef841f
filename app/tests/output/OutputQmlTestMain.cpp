#include "FileViewModel.h"
#include "OutputQmlFixture.h"
#include "TarnwickApp.h"
#include "TestEnvironment.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(TarnwickPlugin)

// Gives the tests the program's modules, the thumbnail provider and the fixture.
class OutputQmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        Tarnwick::FileViewModel::installImageProvider(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), &m_fixture);
    }

private:
    OutputQmlFixture m_fixture;
};

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    Tarnwick::TarnwickApp::configureApplication();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    OutputQmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "output_qml_tests", QUICK_TEST_SOURCE_DIR,
                                      &setup);
}

#include "OutputQmlTestMain.moc"
