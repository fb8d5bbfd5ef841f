#include "TestEnvironment.h"

#include <gtest/gtest.h>
#include <QGuiApplication>

// For tests of Qt code: the application object exists (offscreen) and the
// tests drive its event loop themselves (QSignalSpy, QTRY_*).
int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Tarnwick");
    QCoreApplication::setApplicationName("tarnwick-tests");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
