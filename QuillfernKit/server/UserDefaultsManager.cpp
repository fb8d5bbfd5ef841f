#include "UserDefaultsManager.h"

#include "ServerLog.h"
#include "StorageKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

#include <SecretStore.h>

namespace QuillfernKit {

namespace {

using TarnwickPlatform::SecretStore;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

std::optional<QJsonValue> storedJson(const char *name)
{
    const QVariant value = UserDefaultsManager::userDefaults().value(key(name));
    if (value.typeId() != QMetaType::QByteArray) {
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(value.toByteArray());
    if (!document.isObject() && !document.isArray()) {
        return std::nullopt;
    }
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

void storeJson(const char *name, const std::optional<QJsonObject> &object)
{
    QSettings &settings = UserDefaultsManager::userDefaults();
    settings.setValue(key(name), object ? QJsonDocument(*object).toJson(QJsonDocument::Compact)
                                        : QByteArray("null"));
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcServer) << "Couldn't write" << key(name) << "to the settings file"
                            << settings.fileName();
    }
}

void storeSecret(const char *name, const std::optional<QString> &value)
{
    if (value) {
        SecretStore::shared().setValue(key(name), *value);
    } else {
        SecretStore::shared().remove(key(name));
    }
}

} // namespace

QSettings &UserDefaultsManager::userDefaults()
{
    static QSettings *settings = new QSettings();
    return *settings;
}

QList<FeedbackOptionModel> UserDefaultsManager::getFeedbackOptionsList()
{
    const QVariant value = userDefaults().value(key(StorageKeys::feedbackOptionsList));
    if (value.typeId() == QMetaType::QByteArray) {
        if (auto options = FeedbackOptionModel::decodeList(value.toByteArray())) {
            return *options;
        }
    }
    return FeedbackOptionModel::defaultOptions();
}

void UserDefaultsManager::setFeedbackOptionsList(const QList<FeedbackOptionModel> &options)
{
    userDefaults().setValue(key(StorageKeys::feedbackOptionsList),
                            FeedbackOptionModel::encodeList(options));
}

std::optional<ProfileModel> UserDefaultsManager::getProfileModel()
{
    const auto json = storedJson(StorageKeys::userProfile);
    return json ? ProfileModel::fromJson(*json) : std::nullopt;
}

void UserDefaultsManager::setProfileModel(const std::optional<ProfileModel> &profile)
{
    storeJson(StorageKeys::userProfile,
              profile ? std::optional<QJsonObject>(profile->toJson()) : std::nullopt);
}

std::optional<UserSignInInfoModel> UserDefaultsManager::getUserSignInInfo()
{
    const auto json = storedJson(StorageKeys::userSignInInfoModelKey);
    auto info = json ? UserSignInInfoModel::fromJson(*json) : std::nullopt;
    if (info) {
        info->accessToken = SecretStore::shared().value(key(StorageKeys::signInAccessToken));
        info->idToken = SecretStore::shared().value(key(StorageKeys::signInIdToken));
    }
    return info;
}

void UserDefaultsManager::setUserSignInInfo(const std::optional<UserSignInInfoModel> &info)
{
    std::optional<QJsonObject> json;
    if (info) {
        // The provider tokens go to the secret store, never into the settings file.
        UserSignInInfoModel withoutTokens = *info;
        withoutTokens.accessToken.reset();
        withoutTokens.idToken.reset();
        json = withoutTokens.toJson();
    }
    storeSecret(StorageKeys::signInAccessToken, info ? info->accessToken : std::nullopt);
    storeSecret(StorageKeys::signInIdToken, info ? info->idToken : std::nullopt);
    storeJson(StorageKeys::userSignInInfoModelKey, json);
}

std::optional<QString> UserDefaultsManager::authorizationToken()
{
    return SecretStore::shared().value(key(StorageKeys::userAuthorizationToken));
}

void UserDefaultsManager::setAuthorizationToken(const QString &token)
{
    SecretStore::shared().setValue(key(StorageKeys::userAuthorizationToken), token);
}

void UserDefaultsManager::removeAuthorizationToken()
{
    SecretStore::shared().remove(key(StorageKeys::userAuthorizationToken));
}

qint64 UserDefaultsManager::userID()
{
    return userDefaults().value(key(StorageKeys::userIDToken), 0).toLongLong();
}

void UserDefaultsManager::setUserID(const std::optional<qint64> &id)
{
    if (id) {
        userDefaults().setValue(key(StorageKeys::userIDToken), *id);
    } else {
        userDefaults().remove(key(StorageKeys::userIDToken));
    }
}

} // namespace QuillfernKit
