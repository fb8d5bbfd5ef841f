#include "AccountTestEnvironment.h"
#include "ManualRetryTimer.h"
#include "ServerSettings.h"
#include "SignInManager.h"
#include "StdoutCapture.h"
#include "StorageKeys.h"
#include "UserDefaultsManager.h"
#include "UserProfileManager.h"

#include <SecretStore.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

using namespace QuillfernKit;
using namespace TarnwickTest;

class AccountStateTest : public AccountTestEnvironment
{
protected:
    SignInManager::Collaborators collaborators()
    {
        return {nullptr, nullptr, std::make_shared<ManualRetryTimer>()};
    }
};

TEST_F(AccountStateTest, FeedbackOptionsFallBackToTheDefaults)
{
    QSettings &settings = UserDefaultsManager::userDefaults();
    const QList<FeedbackOptionModel> defaults{{1, "Audio is still noisy", false},
                                              {2, "Some portions got cut", false},
                                              {3, "Volume is low", false}};
    settings.remove(StorageKeys::feedbackOptionsList);
    EXPECT_EQ(UserDefaultsManager::getFeedbackOptionsList(), defaults);
    // Only a data value is read, and only a list of options with both members.
    settings.setValue(StorageKeys::feedbackOptionsList, QString(R"([{"id":9,"name":"x"}])"));
    EXPECT_EQ(UserDefaultsManager::getFeedbackOptionsList(), defaults);
    settings.setValue(StorageKeys::feedbackOptionsList, QByteArray(R"([{"id":9}])"));
    EXPECT_EQ(UserDefaultsManager::getFeedbackOptionsList(), defaults);
    // A cache written with the tick still decodes, unticked.
    settings.setValue(StorageKeys::feedbackOptionsList,
                      QByteArray(R"([{"id":9,"name":"x","isSelected":true}])"));
    EXPECT_EQ(UserDefaultsManager::getFeedbackOptionsList(),
              (QList<FeedbackOptionModel>{{9, "x", false}}));

    // The tick is never stored.
    UserDefaultsManager::setFeedbackOptionsList({{7, "Echo", true}, {8, "Clicks", false}});
    EXPECT_EQ(UserDefaultsManager::getFeedbackOptionsList(),
              (QList<FeedbackOptionModel>{{7, "Echo", false}, {8, "Clicks", false}}));
    EXPECT_EQ(settings.value(StorageKeys::feedbackOptionsList).toByteArray(),
              R"([{"id":7,"name":"Echo"},{"id":8,"name":"Clicks"}])");
}

TEST_F(AccountStateTest, AnAbsentRecordIsStoredAsJsonNull)
{
    UserDefaultsManager::setProfileModel(ProfileModel{4, "Ada", {}});
    EXPECT_EQ(UserDefaultsManager::getProfileModel()->fullName, "Ada");
    UserDefaultsManager::setProfileModel(std::nullopt);
    QSettings &settings = UserDefaultsManager::userDefaults();
    EXPECT_TRUE(settings.contains(StorageKeys::userProfile));
    EXPECT_EQ(settings.value(StorageKeys::userProfile).toByteArray(), "null");
    EXPECT_FALSE(UserDefaultsManager::getProfileModel());
}

TEST_F(AccountStateTest, ASettingsFileThatCannotBeWrittenIsReported)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (type == QtWarningMsg && QLatin1String(context.category) == "tarnwick.server") {
                warnings.append(message);
            }
        });
    // A folder where the settings file should be: the write cannot land.
    QSettings &settings = UserDefaultsManager::userDefaults();
    settings.sync();
    const QString path = settings.fileName();
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
    UserDefaultsManager::setProfileModel(ProfileModel{4, "Ada", {}});
    EXPECT_TRUE(QDir().rmdir(path));
    settings.sync();
    qInstallMessageHandler(previous);

    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.at(0).contains(StorageKeys::userProfile)) << warnings.at(0).toStdString();
    EXPECT_TRUE(warnings.at(0).contains(path)) << warnings.at(0).toStdString();
}

TEST_F(AccountStateTest, ProfileFetchStoresTheProfileAndItsId)
{
    const QString token = signInAsGuest();
    const qint64 id = UserDefaultsManager::userID();
    EXPECT_GT(id, 0);

    UserProfileManager::storeProfile(ProfileModel{std::nullopt, "No id", {}});
    EXPECT_EQ(UserProfileManager().getIDToken(), 0);
    EXPECT_FALSE(UserDefaultsManager::userDefaults().contains(StorageKeys::userIDToken));

    UserProfileManager manager;
    manager.fetchProfile(token);
    ASSERT_TRUE(waitUntil([id] { return UserDefaultsManager::userID() == id; }));
    EXPECT_EQ(manager.getProfile()->id, id);

    server.setFault("profile", {500, false, 0, false, 1});
    StdoutCapture out;
    int calls = 0;
    manager.fetchProfile(token, [&calls](const NetworkResult<ProfileModel> &result) {
        EXPECT_FALSE(result.isSuccess());
        ++calls;
    });
    ASSERT_TRUE(waitUntil([&calls] { return calls == 1; }));
    EXPECT_EQ(manager.getProfile()->id, id);
    EXPECT_EQ(out.lines(),
              QStringList({"NetworkClient Error: Response status code was unacceptable: 500.",
                           "Error NetworkError.status(500): Response status code was "
                           "unacceptable: 500."}));
}

TEST_F(AccountStateTest, AProfileOfAnotherTokenIsNotStored)
{
    const QString token = signInAsGuest();
    UserDefaultsManager::setAuthorizationToken("another-token");
    UserProfileManager::storeProfile(ProfileModel{99, {}, {}});
    int calls = 0;
    UserProfileManager manager;
    manager.fetchProfile(token, [&calls](const auto &) { ++calls; });
    ASSERT_TRUE(waitUntil([&calls] { return calls == 1; }));
    EXPECT_EQ(UserDefaultsManager::userID(), 99);
}

TEST_F(AccountStateTest, SignOutClearsEverythingAndSendsNothing)
{
    signInAsGuest();
    UserDefaultsManager::setUserSignInInfo(UserSignInInfoModel{
        "Ada", "provider-access", "provider-id", "a@x", {}, AuthProviderType::GOOGLE});
    server.clearRequests();
    SignInManager(collaborators()).signOut();
    const UserProfileManager profile;
    EXPECT_FALSE(profile.getAuthenticationToken());
    EXPECT_FALSE(profile.getProfile());
    EXPECT_FALSE(profile.getUserSignInInfo());
    EXPECT_EQ(profile.getIDToken(), 0);
    QSettings &settings = UserDefaultsManager::userDefaults();
    EXPECT_EQ(settings.value(StorageKeys::userSignInInfoModelKey).toByteArray(), "null");
    EXPECT_EQ(settings.value(StorageKeys::userProfile).toByteArray(), "null");
    auto &secrets = TarnwickPlatform::SecretStore::shared();
    EXPECT_FALSE(secrets.value(StorageKeys::signInAccessToken));
    EXPECT_FALSE(secrets.value(StorageKeys::signInIdToken));
    settle();
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(AccountStateTest, DeletionWithoutATokenSendsNothingAndNeverCompletes)
{
    SignInManager manager(collaborators());
    int calls = 0;
    manager.deleteAccount([&calls](bool) { ++calls; });
    settle();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(AccountStateTest, DeletionClearsTheStateAndStartsAFreshGuest)
{
    const QString token = signInAsGuest();
    UserDefaultsManager::setUserSignInInfo(
        UserSignInInfoModel{"Ada", {}, {}, {}, {}, AuthProviderType::APPLE});
    SignInManager manager(collaborators());

    server.setFault("delete-account", {500, false, 0, false, 1});
    StdoutCapture out;
    std::optional<bool> deleted;
    manager.deleteAccount([&deleted](bool result) { deleted = result; });
    ASSERT_TRUE(waitUntil([&deleted] { return deleted.has_value(); }));
    EXPECT_FALSE(*deleted);
    EXPECT_EQ(UserDefaultsManager::authorizationToken(), token);
    EXPECT_TRUE(UserDefaultsManager::getUserSignInInfo());
    EXPECT_EQ(out.lines(),
              QStringList{"Error: Optional(\"Response status code was unacceptable: 500.\")"});

    deleted.reset();
    manager.deleteAccount([&deleted](bool result) { deleted = result; });
    ASSERT_TRUE(waitUntil([&deleted] { return deleted.has_value(); }));
    EXPECT_TRUE(*deleted);
    EXPECT_FALSE(UserDefaultsManager::getUserSignInInfo());
    const QJsonArray deletions = server.requestsTo("delete-account");
    ASSERT_EQ(deletions.size(), 2);
    EXPECT_EQ(deletions.at(1)["headers"]["authorization"].toString(), "Token " + token);
    EXPECT_EQ(deletions.at(1)["body"].toString(),
              R"({"bundle_id":"org.tarnwick.Tarnwick","confirmation_msg":"delete permanently"})");
    ASSERT_TRUE(waitUntil([] { return UserDefaultsManager::userID() != 0; }));
    EXPECT_NE(UserDefaultsManager::authorizationToken(), token);
}

// Every file under the settings folder, and what the program printed.
QByteArray everythingInTheClear(const StdoutCapture &out)
{
    QByteArray all = out.text().toUtf8();
    UserDefaultsManager::userDefaults().sync();
    QDirIterator files(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly)) {
            all += file.readAll();
        }
    }
    return all;
}

TEST_F(AccountStateTest, TokensNeverReachTheSettingsFilesOrTheLog)
{
    StdoutCapture out;
    server.setFault("guest-login", {500, false, 0, false, 1});
    SignInManager manager(collaborators());
    manager.createGuestAccount(2);
    ASSERT_TRUE(waitUntil([] { return UserDefaultsManager::userID() != 0; }));
    const QString token = *UserDefaultsManager::authorizationToken();
    UserDefaultsManager::setUserSignInInfo(UserSignInInfoModel{
        "Ada", "provider-access-9f3", "provider-id-7c1", "a@x", {}, AuthProviderType::GOOGLE});
    server.setFault("delete-account", {401, false, 0, false, 1});
    std::optional<bool> deleted;
    manager.deleteAccount([&deleted](bool result) { deleted = result; });
    ASSERT_TRUE(waitUntil([&deleted] { return deleted.has_value(); }));

    const QByteArray clear = everythingInTheClear(out);
    EXPECT_TRUE(clear.contains("userProfile"));
    EXPECT_TRUE(clear.contains("Attempt 2: Failed"));
    for (const QString &secret : {token, QString("provider-access-9f3"), QString("provider-id-7c1"),
                                  ProcessingServerProcess::clientSecret()}) {
        EXPECT_FALSE(clear.contains(secret.toUtf8())) << secret.toStdString();
    }
    EXPECT_EQ(UserDefaultsManager::getUserSignInInfo()->accessToken, "provider-access-9f3");
}

} // namespace

namespace {

TEST(SecretStorageTest, TheGuestTokenReachesTheKeyringAndLoadsBackFromIt)
{
    using TarnwickPlatform::SecretStore;
    // A keyring entry of its own, so parallel test processes cannot touch it.
    QCoreApplication::setApplicationName("tarnwick-keyring-round-trip");
    ASSERT_TRUE(SecretStore::shared().load());
    if (SecretStore::shared().storage() != SecretStore::Storage::Keyring) {
        GTEST_SKIP() << "no Secret Service in this session (scripts/run-tests.sh starts one)";
    }
    ProcessingServerProcess server;
    server.start();
    qputenv(ServerSettings::baseURLVariable, server.baseUrl().toString().toUtf8());
    UserProfileManager::clearStoredUserData();
    SignInManager manager;
    manager.createGuestAccount(0);
    ASSERT_TRUE(QTest::qWaitFor([] { return UserDefaultsManager::userID() != 0; }, 10000));
    const auto token = UserDefaultsManager::authorizationToken();
    ASSERT_TRUE(token);
    ASSERT_TRUE(SecretStore::shared().flush());

    SecretStore reloaded(SecretStore::defaultOptions());
    ASSERT_TRUE(reloaded.load());
    EXPECT_EQ(reloaded.storage(), SecretStore::Storage::Keyring);
    EXPECT_EQ(reloaded.value(StorageKeys::userAuthorizationToken), token);
    EXPECT_FALSE(QFile::exists(reloaded.fallbackPath()));

    manager.signOut();
    ASSERT_TRUE(SecretStore::shared().flush());
    SecretStore cleared(SecretStore::defaultOptions());
    ASSERT_TRUE(cleared.load());
    EXPECT_FALSE(cleared.value(StorageKeys::userAuthorizationToken));
    qunsetenv(ServerSettings::baseURLVariable);
}

} // namespace
