#include "PreviewQmlFixture.h"
#include "TestEnvironment.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuillfernKit_ResultPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_UiPlugin)

// Gives the tests the result and shared modules and the media fixture.
class PreviewQmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), &m_fixture);
    }

private:
    PreviewQmlFixture m_fixture;
};

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    PreviewQmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "result_preview_qml_tests", QUICK_TEST_SOURCE_DIR,
                                      &setup);
}

#include "PreviewQmlTestMain.moc"
