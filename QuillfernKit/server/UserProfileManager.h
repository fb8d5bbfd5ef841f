#pragma once

#include "NetworkClient.h"
#include "ProfileModel.h"
#include "URLConfig.h"
#include "UserSignInInfoModel.h"

#include <functional>
#include <optional>

namespace QuillfernKit {

// What the rest of the program asks about the account. Keeps no state of
// its own: every read goes to the store, so any number of instances agree.
class UserProfileManager
{
public:
    using ProfileCompletion = std::function<void(const NetworkResult<ProfileModel> &result)>;

    UserProfileManager() = default;
    virtual ~UserProfileManager() = default;

    std::optional<QString> getAuthenticationToken() const;
    std::optional<ProfileModel> getProfile() const;
    std::optional<UserSignInInfoModel> getUserSignInInfo() const;
    // The stored profile id; 0 when none is stored.
    qint64 getIDToken() const;

    // Fetches the profile with the given token and stores it (with its id)
    // while that token is still the stored one; the completion, when given,
    // then receives the result. Nothing is sent when the address does not
    // parse.
    virtual void fetchProfile(const QString &token, ProfileCompletion completion = {});

    // Removes the sign-in info, the token, the id and the profile.
    static void clearStoredUserData();
    // Stores the profile and sets or removes the id after it.
    static void storeProfile(const ProfileModel &profile);

private:
    NetworkClient m_networkClient;
    URLConfig m_urlConfig;
};

} // namespace QuillfernKit
