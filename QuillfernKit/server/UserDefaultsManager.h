#pragma once

#include "FeedbackOptionModel.h"
#include "ProfileModel.h"
#include "UserSignInInfoModel.h"

#include <QList>
#include <QString>

#include <optional>

class QSettings;

namespace QuillfernKit {

// The stored account state and the cached feedback options. Plain entries
// live in the program's settings under their well-known keys; the server
// token and the provider tokens of the sign-in info live only in the secret
// store. Main thread only.
class UserDefaultsManager
{
public:
    UserDefaultsManager() = delete;

    // The stored list, or the three default options when there is none or
    // it does not decode.
    static QList<FeedbackOptionModel> getFeedbackOptionsList();
    static void setFeedbackOptionsList(const QList<FeedbackOptionModel> &options);

    // Absent when nothing decodes (an absent value is stored as JSON null).
    static std::optional<ProfileModel> getProfileModel();
    static void setProfileModel(const std::optional<ProfileModel> &profile);
    static std::optional<UserSignInInfoModel> getUserSignInInfo();
    static void setUserSignInInfo(const std::optional<UserSignInInfoModel> &info);

    static std::optional<QString> authorizationToken();
    static void setAuthorizationToken(const QString &token);
    static void removeAuthorizationToken();

    // The stored profile id ("userIDToken"), 0 when none is stored.
    static qint64 userID();
    static void setUserID(const std::optional<qint64> &id);

    static QSettings &userDefaults();
};

} // namespace QuillfernKit
