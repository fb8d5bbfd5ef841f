#include "BrowserLauncher.h"
#include "QtWait.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// The desktop's opener is replaced by a script that writes down what it was
// asked to open, found first on the search path.
TEST(SystemBrowserTest, HandsTheAddressToTheDesktopsOpener)
{
    TarnwickTest::TempFolder folder;
    const QString record = QString::fromStdString(folder.file("opened.txt").string());
    const QString opener = QString::fromStdString(folder.file("xdg-open").string());
    {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + record.toLocal8Bit() +
                     ".part\"\nmv \"" + record.toLocal8Bit() + ".part\" \"" + record.toLocal8Bit() +
                     "\"\n");
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QString::fromStdString(folder.path().string()).toLocal8Bit() + ':' + path);
    const QUrl address(
        "https://accounts.example/auth?client_id=a&redirect_uri=http%3A%2F%2F127.0.0.1%3A5000%2F");

    const bool opened = TarnwickPlatform::systemBrowser()(address);
    const bool recorded = TarnwickTest::waitUntil([&] { return QFile::exists(record); }, 5000);
    qputenv("PATH", path);

    ASSERT_TRUE(opened);
    ASSERT_TRUE(recorded);
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QUrl(QString::fromUtf8(file.readAll())), address);
}

} // namespace
