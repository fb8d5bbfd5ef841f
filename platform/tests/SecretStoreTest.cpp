#include "SecretStore.h"
#include "ChildProcess.h"
#include "SecretLeakCheck.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>

using TarnwickPlatform::SecretStore;
using TarnwickPlatformTest::SecretLeakCheck;

namespace {

const QString tokenKey = QStringLiteral("userAuthorizationToken");
const QString accessTokenKey = QStringLiteral("userSignInInfoModelKey.accessToken");

bool secretServiceReachable()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"));
}

class SecretStoreKeyringTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!secretServiceReachable()) {
            GTEST_SKIP() << "No Secret Service (org.freedesktop.secrets) on the session bus; "
                            "run the tests through scripts/run-tests.sh to test the keyring.";
        }
    }

    SecretStore::Options options() const
    {
        SecretStore::Options options;
        options.service = service;
        options.fallbackPath = QString::fromStdString(folder.file("secrets.json").string());
        return options;
    }

    // Leaves the given values in the keyring entry.
    void storeInKeyring(const QHash<QString, QString> &values) const
    {
        SecretStore store(options());
        ASSERT_TRUE(store.load());
        ASSERT_EQ(store.storage(), SecretStore::Storage::Keyring);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            store.setValue(it.key(), it.value());
        }
        ASSERT_TRUE(store.flush());
    }

    // Another run of the program, in a process of its own.
    TarnwickTest::ChildResult runElsewhere(const std::vector<std::string> &arguments) const
    {
        std::vector<std::string> commandLine = {TARNWICK_SECRETSTORE_RUN, service.toStdString(),
                                                options().fallbackPath.toStdString()};
        commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
        return TarnwickTest::ChildProcess::run(commandLine);
    }

    const QString service = QStringLiteral("tarnwick-tests/") + QUuid::createUuid().toString();
    TarnwickTest::TempFolder folder;
};

TEST_F(SecretStoreKeyringTest, TokenRoundTripsThroughTheKeyringAndLeaksNowhere)
{
    const QString token = QStringLiteral("srv-") + QUuid::createUuid().toString(QUuid::Id128);
    const QString accessToken =
        QStringLiteral("ya29.") + QUuid::createUuid().toString(QUuid::Id128);
    SecretLeakCheck leaks;
    {
        SecretStore writer(options());
        ASSERT_TRUE(writer.load());
        ASSERT_EQ(writer.storage(), SecretStore::Storage::Keyring);
        EXPECT_FALSE(writer.value(tokenKey).has_value());

        writer.setValue(tokenKey, token);
        writer.setValue(accessTokenKey, accessToken);
        EXPECT_EQ(writer.value(tokenKey), token);
        ASSERT_TRUE(writer.flush());
        // What the rest of the program keeps in its settings, next to the secrets.
        QSettings settings;
        settings.setValue(QStringLiteral("userIDToken"), 42);
        settings.sync();
    }
    SecretStore reader(options());
    ASSERT_TRUE(reader.load());
    EXPECT_EQ(reader.storage(), SecretStore::Storage::Keyring);
    EXPECT_EQ(reader.value(tokenKey), token);
    EXPECT_EQ(reader.value(accessTokenKey), accessToken);
    EXPECT_FALSE(QFile::exists(reader.fallbackPath()));

    const QString output = leaks.output();
    EXPECT_FALSE(output.contains(token));
    EXPECT_FALSE(output.contains(accessToken));
    const QString home = QString::fromStdString(TarnwickTest::TestEnvironment::root().string());
    EXPECT_EQ(SecretLeakCheck::filesContaining(home, token), QStringList());
    EXPECT_EQ(SecretLeakCheck::filesContaining(home, accessToken), QStringList());
    EXPECT_EQ(
        SecretLeakCheck::filesContaining(QString::fromStdString(folder.path().string()), token),
        QStringList());
}

TEST_F(SecretStoreKeyringTest, ChangesReachTheKeyringInTheOrderMade)
{
    {
        SecretStore writer(options());
        ASSERT_TRUE(writer.load());
        ASSERT_EQ(writer.storage(), SecretStore::Storage::Keyring);
        for (int i = 0; i < 20; ++i) {
            writer.setValue(tokenKey, QStringLiteral("token-%1").arg(i));
        }
        writer.setValue(accessTokenKey, QStringLiteral("short-lived"));
        writer.remove(accessTokenKey);
        ASSERT_TRUE(writer.flush());
    }
    SecretStore reader(options());
    ASSERT_TRUE(reader.load());
    EXPECT_EQ(reader.value(tokenKey), QStringLiteral("token-19"));
    EXPECT_FALSE(reader.value(accessTokenKey).has_value());

    reader.remove(tokenKey);
    ASSERT_TRUE(reader.flush());
    SecretStore emptied(options());
    ASSERT_TRUE(emptied.load());
    EXPECT_FALSE(emptied.value(tokenKey).has_value());
}

TEST_F(SecretStoreKeyringTest, SecretsLeftInTheFallbackFileMoveIntoTheKeyring)
{
    SecretStore::Options fileOnly = options();
    fileOnly.useKeyring = false;
    {
        SecretStore earlier(fileOnly);
        ASSERT_TRUE(earlier.load());
        earlier.setValue(tokenKey, QStringLiteral("kept-from-before"));
        ASSERT_TRUE(QFile::exists(fileOnly.fallbackPath));
    }
    {
        SecretStore store(options());
        ASSERT_TRUE(store.load());
        ASSERT_EQ(store.storage(), SecretStore::Storage::Keyring);
        EXPECT_EQ(store.value(tokenKey), QStringLiteral("kept-from-before"));
        ASSERT_TRUE(store.flush());
    }
    EXPECT_FALSE(QFile::exists(fileOnly.fallbackPath));
    SecretStore later(options());
    ASSERT_TRUE(later.load());
    EXPECT_EQ(later.value(tokenKey), QStringLiteral("kept-from-before"));
}

TEST_F(SecretStoreKeyringTest, AFailedKeyringWriteLeavesTheNewerSetToReplaceTheKeyrings)
{
    const QString feedbackKey = QStringLiteral("feedbackDraft");
    const struct
    {
        const char *after;
        bool runWithoutBusNext;
    } cases[] = {
        {"the keyring answers at the next start", false},
        {"a run that never reaches the keyring changes the file first", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.after);
        storeInKeyring({{tokenKey, QStringLiteral("old-token")},
                        {accessTokenKey, QStringLiteral("old-access")}});
        // A run reads the keyring, loses it, then signs out and in again.
        const TarnwickTest::ChildResult lost =
            runElsewhere({"--lose-keyring", "remove", accessTokenKey.toStdString(), "set",
                          tokenKey.toStdString(), "new-token"});
        ASSERT_EQ(lost.exitCode, 0) << lost.err;
        ASSERT_EQ(lost.out, "file\n") << lost.err;
        ASSERT_TRUE(QFile::exists(options().fallbackPath));
        if (c.runWithoutBusNext) {
            const TarnwickTest::ChildResult unreached =
                runElsewhere({"--no-bus", "set", feedbackKey.toStdString(), "draft"});
            ASSERT_EQ(unreached.exitCode, 0) << unreached.err;
        }
        {
            SecretStore next(options());
            ASSERT_TRUE(next.load());
            ASSERT_EQ(next.storage(), SecretStore::Storage::Keyring);
            EXPECT_EQ(next.value(tokenKey), QStringLiteral("new-token"));
            EXPECT_FALSE(next.value(accessTokenKey).has_value());
            ASSERT_TRUE(next.flush());
        }
        EXPECT_FALSE(QFile::exists(options().fallbackPath));
        SecretStore later(options());
        ASSERT_TRUE(later.load());
        EXPECT_EQ(later.value(tokenKey), QStringLiteral("new-token"));
        EXPECT_FALSE(later.value(accessTokenKey).has_value());
        EXPECT_EQ(later.value(feedbackKey).has_value(), c.runWithoutBusNext);
        later.remove(feedbackKey);
        ASSERT_TRUE(later.flush());
    }
}

TEST_F(SecretStoreKeyringTest, SecretsOfARunThatNeverReachedTheKeyringGoUnderItsOwn)
{
    const struct
    {
        const char *writer;
        bool runWithoutBus;
    } cases[] = {
        {"a run with no session bus", true},
        {"an earlier version, which recorded no reason", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.writer);
        storeInKeyring({{tokenKey, QStringLiteral("keyring-token")}});
        if (c.runWithoutBus) {
            const TarnwickTest::ChildResult unreached =
                runElsewhere({"--no-bus", "set", tokenKey.toStdString(), "file-token", "set",
                              accessTokenKey.toStdString(), "file-access"});
            ASSERT_EQ(unreached.exitCode, 0) << unreached.err;
            ASSERT_EQ(unreached.out, "file\n") << unreached.err;
        } else {
            QFile file(options().fallbackPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(R"({"userAuthorizationToken":"file-token",)"
                       R"("userSignInInfoModelKey.accessToken":"file-access"})");
        }
        {
            SecretStore next(options());
            ASSERT_TRUE(next.load());
            ASSERT_EQ(next.storage(), SecretStore::Storage::Keyring);
            EXPECT_EQ(next.value(tokenKey), QStringLiteral("keyring-token"));
            EXPECT_EQ(next.value(accessTokenKey), QStringLiteral("file-access"));
            ASSERT_TRUE(next.flush());
        }
        EXPECT_FALSE(QFile::exists(options().fallbackPath));
        SecretStore later(options());
        ASSERT_TRUE(later.load());
        EXPECT_EQ(later.value(accessTokenKey), QStringLiteral("file-access"));
        later.remove(accessTokenKey);
        ASSERT_TRUE(later.flush());
    }
}

TEST(SecretStoreDefaultsTest, SharedStoreUsesTheProgramsNamesAndDataFolder)
{
    // Each test process has a keyring entry of its own; without one the
    // entry is named after the program.
    const QByteArray isolated = qgetenv("TARNWICK_KEYRING_SERVICE");
    ASSERT_FALSE(isolated.isEmpty());
    EXPECT_EQ(SecretStore::defaultOptions().service, QString::fromUtf8(isolated));
    qunsetenv("TARNWICK_KEYRING_SERVICE");
    const SecretStore::Options options = SecretStore::defaultOptions();
    qputenv("TARNWICK_KEYRING_SERVICE", isolated);
    EXPECT_EQ(options.service, QStringLiteral("Tarnwick/tarnwick-tests"));
    EXPECT_EQ(options.fallbackPath,
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                  QStringLiteral("/secrets.json"));
    EXPECT_TRUE(options.useKeyring);
    EXPECT_EQ(&SecretStore::shared(), &SecretStore::shared());
    EXPECT_FALSE(SecretStore::shared().value(tokenKey).has_value());
}

} // namespace
