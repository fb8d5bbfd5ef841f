#include "BrowserQmlFixture.h"
#include "TestEnvironment.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(iOS_MediaPicker_LibraryPlugin)

// Gives the tests the picker's module and the fixture.
class BrowserQmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), &m_fixture);
    }

private:
    BrowserQmlFixture m_fixture;
};

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    BrowserQmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "media_picker_browser_qml_tests",
                                      QUICK_TEST_SOURCE_DIR, &setup);
}

#include "BrowserQmlTestMain.moc"
