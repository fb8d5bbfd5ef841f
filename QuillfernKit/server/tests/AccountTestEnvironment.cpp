#include "AccountTestEnvironment.h"

#include "ServerSettings.h"
#include "SignInManager.h"
#include "UserDefaultsManager.h"
#include "UserProfileManager.h"

#include <SecretStore.h>

#include <QTest>

namespace TarnwickTest {

using namespace QuillfernKit;

AccountTestEnvironment::AccountTestEnvironment()
{
    static const bool loaded = TarnwickPlatform::SecretStore::shared().load();
    (void)loaded;
    server.start();
    qputenv(ServerSettings::baseURLVariable, server.baseUrl().toString().toUtf8());
    UserProfileManager::clearStoredUserData();
}

AccountTestEnvironment::~AccountTestEnvironment()
{
    qunsetenv(ServerSettings::baseURLVariable);
}

bool AccountTestEnvironment::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

void AccountTestEnvironment::settle(int ms)
{
    QTest::qWait(ms);
}

QString AccountTestEnvironment::signInAsGuest()
{
    SignInManager manager;
    manager.createGuestAccount(0);
    EXPECT_TRUE(waitUntil([] { return UserDefaultsManager::getProfileModel().has_value(); }));
    return UserDefaultsManager::authorizationToken().value_or(QString());
}

} // namespace TarnwickTest
