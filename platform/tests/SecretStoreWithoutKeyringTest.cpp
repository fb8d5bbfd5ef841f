#include "SecretLeakCheck.h"
#include "SecretStore.h"
#include "TestEnvironment.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

using TarnwickPlatform::SecretStore;
using TarnwickPlatformTest::SecretLeakCheck;

namespace {

// Before anything opens the session bus: point it at nothing, so no Secret
// Service can answer in this process.
const bool busIsGone = [] {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarnwick-test-bus", 1);
    return true;
}();

const QString tokenKey = QStringLiteral("userAuthorizationToken");

int modeOf(const QString &path)
{
    struct stat info
    {
    };
    if (stat(path.toLocal8Bit().constData(), &info) != 0) {
        return -1;
    }
    return static_cast<int>(info.st_mode & 0777);
}

class SecretStoreWithoutKeyringTest : public testing::Test
{
protected:
    SecretStore::Options options() const
    {
        SecretStore::Options options;
        options.service = QStringLiteral("tarnwick-tests/fallback");
        options.fallbackPath =
            QString::fromStdString((folder.path() / "data/Tarnwick/secrets.json").string());
        options.keyringTimeoutMs = 3000;
        return options;
    }

    TarnwickTest::TempFolder folder;
};

TEST_F(SecretStoreWithoutKeyringTest, FallsBackToAUserOnlyFileAndSaysSoOnce)
{
    ASSERT_TRUE(busIsGone);
    const QString token = QStringLiteral("srv-") + QUuid::createUuid().toString(QUuid::Id128);
    SecretLeakCheck leaks;
    {
        SecretStore writer(options());
        ASSERT_TRUE(writer.load());
        ASSERT_EQ(writer.storage(), SecretStore::Storage::File);
        writer.setValue(tokenKey, token);
        writer.setValue(QStringLiteral("userSignInInfoModelKey.idToken"),
                        QStringLiteral("eyJ.x.y"));
        ASSERT_TRUE(writer.flush());
    }
    const QString path = options().fallbackPath;
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(modeOf(QFileInfo(path).absolutePath()), 0700);

    SecretStore reader(options());
    ASSERT_TRUE(reader.load());
    EXPECT_EQ(reader.value(tokenKey), token);

    const QString output = leaks.output();
    EXPECT_EQ(output.count(QStringLiteral("No Secret Service is available")), 2)
        << "once for each store that loaded";
    EXPECT_FALSE(output.contains(token));
    const QString home = QString::fromStdString(TarnwickTest::TestEnvironment::root().string());
    EXPECT_EQ(SecretLeakCheck::filesContaining(home, token), QStringList());
    EXPECT_EQ(SecretLeakCheck::filesContaining(QString::fromStdString(folder.path().string()),
                                               token, path),
              QStringList());
}

TEST_F(SecretStoreWithoutKeyringTest, RemovingASecretRewritesTheFile)
{
    {
        SecretStore writer(options());
        ASSERT_TRUE(writer.load());
        writer.setValue(tokenKey, QStringLiteral("first"));
        writer.remove(tokenKey);
    }
    QFile file(options().fallbackPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("{}"));

    SecretStore reader(options());
    ASSERT_TRUE(reader.load());
    EXPECT_FALSE(reader.value(tokenKey).has_value());
}

TEST_F(SecretStoreWithoutKeyringTest, TightensAFileOthersCouldRead)
{
    const QString path = options().fallbackPath;
    {
        SecretStore writer(options());
        ASSERT_TRUE(writer.load());
        writer.setValue(tokenKey, QStringLiteral("kept"));
    }
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0644), 0);

    SecretStore reader(options());
    ASSERT_TRUE(reader.load());
    EXPECT_EQ(reader.value(tokenKey), QStringLiteral("kept"));
    EXPECT_EQ(modeOf(path), 0600);
}

TEST_F(SecretStoreWithoutKeyringTest, UnreadableFileLeavesTheStoreEmptyAndSaysSo)
{
    SecretStore::Options unreadable = options();
    unreadable.useKeyring = false;
    QDir().mkpath(QFileInfo(unreadable.fallbackPath).absolutePath());
    QFile file(unreadable.fallbackPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not json");
    file.close();

    SecretStore store(unreadable);
    EXPECT_TRUE(store.load());
    EXPECT_FALSE(store.value(tokenKey).has_value());
}

} // namespace
