#include "UserProfileManager.h"

#include "ConsoleLog.h"
#include "UserDefaultsManager.h"

namespace QuillfernKit {

std::optional<QString> UserProfileManager::getAuthenticationToken() const
{
    return UserDefaultsManager::authorizationToken();
}

std::optional<ProfileModel> UserProfileManager::getProfile() const
{
    return UserDefaultsManager::getProfileModel();
}

std::optional<UserSignInInfoModel> UserProfileManager::getUserSignInInfo() const
{
    return UserDefaultsManager::getUserSignInInfo();
}

qint64 UserProfileManager::getIDToken() const
{
    return UserDefaultsManager::userID();
}

void UserProfileManager::fetchProfile(const QString &token, ProfileCompletion completion)
{
    const auto url = m_urlConfig.address(m_urlConfig.profileURL);
    if (!url) {
        return;
    }
    m_networkClient.request<ProfileModel>(
        *url, HttpMethod::GET, std::nullopt,
        [token, completion](const NetworkResult<ProfileModel> &result) {
            if (!result.isSuccess()) {
                ConsoleLog::line(QStringLiteral("Error ") + result.error().debugDescription());
            } else if (UserDefaultsManager::authorizationToken() == token) {
                storeProfile(result.value());
            }
            if (completion) {
                completion(result);
            }
        },
        NetworkClient::tokenHeaders(token));
}

void UserProfileManager::storeProfile(const ProfileModel &profile)
{
    UserDefaultsManager::setProfileModel(profile);
    UserDefaultsManager::setUserID(profile.id);
}

void UserProfileManager::clearStoredUserData()
{
    UserDefaultsManager::setUserSignInInfo(std::nullopt);
    UserDefaultsManager::removeAuthorizationToken();
    UserDefaultsManager::setUserID(std::nullopt);
    UserDefaultsManager::setProfileModel(std::nullopt);
}

} // namespace QuillfernKit
