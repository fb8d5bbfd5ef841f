#include "AccountTestDriver.h"
#include "ProfileDelegateRecorder.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuillfernKit_UiPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_ServerPlugin)

// Lets the tests import the modules from the resources and reach the driver.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The account store lives in the (isolated) program settings.
        QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick"));
        QCoreApplication::setApplicationName(QStringLiteral("tarnwick-tests"));
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("accountDriver"), &m_driver);
        qmlRegisterType<TarnwickTest::ProfileDelegateRecorder>("ServerUiTest", 1, 0,
                                                               "ProfileDelegateRecorder");
    }

private:
    TarnwickTest::AccountTestDriver m_driver;
};

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "server_ui_qml_tests", QUICK_TEST_SOURCE_DIR,
                                      &setup);
}

#include "QmlTestMain.moc"
