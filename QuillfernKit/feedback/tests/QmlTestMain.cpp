#include "RecordingFeedbackViewModel.h"
#include "TestEnvironment.h"
#include "UserDefaultsManager.h"

#include <QCoreApplication>
#include <QObject>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(QuillfernKit_UiPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_FeedbackPlugin)

// Lets the tests import the modules from the resources, and gives them the
// recording view model and a cached option list with markup in one name.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("TarnwickTests"));
        QuillfernKit::UserDefaultsManager::setFeedbackOptionsList(
            {{1, QStringLiteral("Audio is still noisy"), false},
             {2, QStringLiteral("<b>x</b>"), false},
             {3, QStringLiteral("Volume is low"), false}});
        qmlRegisterType<RecordingFeedbackViewModel>("FeedbackTest", 1, 0,
                                                    "RecordingFeedbackViewModel");
    }
    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "feedback_qml_tests", QUICK_TEST_SOURCE_DIR,
                                      &setup);
}

#include "QmlTestMain.moc"
