#include "ScreenFixture.h"

#include <QObject>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(QuillfernKit_UiPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_SeparationPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_ResultPlugin)

// Lets the tests import the screens from the resources and reach the
// fixture as the singleton ScreenTest.Fixture.
class ScreenQmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() { m_fixture = std::make_unique<ScreenFixture>(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterSingletonInstance("ScreenTest", 1, 0, "Fixture", m_fixture.get());
    }

    void cleanupTestCase() { m_fixture.reset(); }

private:
    std::unique_ptr<ScreenFixture> m_fixture;
};

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    ScreenQmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "result_screen_qml_tests", QUICK_TEST_SOURCE_DIR,
                                      &setup);
}

#include "ScreenQmlTestMain.moc"
