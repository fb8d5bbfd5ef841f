#include "DenoiseScreenFixture.h"

#include <QObject>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(QuillfernKit_UiPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_SeparationPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_ResultPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_DenoisePlugin)

// Lets the tests import the screens from the resources and reach the
// fixture as the singleton DenoiseTest.Fixture.
class ComparisonQmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() { m_fixture = std::make_unique<DenoiseScreenFixture>(); }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        qmlRegisterSingletonInstance("DenoiseTest", 1, 0, "Fixture", m_fixture.get());
    }

    void cleanupTestCase() { m_fixture.reset(); }

private:
    std::unique_ptr<DenoiseScreenFixture> m_fixture;
};

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    ComparisonQmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "denoise_comparison_qml_tests",
                                      QUICK_TEST_SOURCE_DIR, &setup);
}

#include "ComparisonQmlTestMain.moc"
