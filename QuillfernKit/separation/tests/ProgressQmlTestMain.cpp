#include "TestEnvironment.h"

#include <QObject>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuillfernKit_UiPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_SeparationPlugin)

// Lets the tests import the progress views and the shared controls from the resources.
class ProgressQmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    ProgressQmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "separation_qml_tests", QUICK_TEST_SOURCE_DIR,
                                      &setup);
}

#include "ProgressQmlTestMain.moc"
