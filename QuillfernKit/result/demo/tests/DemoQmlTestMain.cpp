#include "TestEnvironment.h"

#include <QObject>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuillfernKit_ResultPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_UiPlugin)

// Lets the tests import the card and the shared controls from the resources.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "result_demo_qml_tests", QUICK_TEST_SOURCE_DIR,
                                      &setup);
}

#include "DemoQmlTestMain.moc"
