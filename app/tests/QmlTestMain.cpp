#include "TarnwickApp.h"
#include "TestEnvironment.h"

#include <QObject>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(TarnwickPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_UiPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_ServerPlugin)
Q_IMPORT_QML_PLUGIN(iOS_MediaPicker_ImportPlugin)

// Lets the tests import the program's QML modules from the resources.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    Tarnwick::TarnwickApp::configureApplication();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "app_qml_tests", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "QmlTestMain.moc"
