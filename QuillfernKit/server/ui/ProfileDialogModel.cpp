#include "ProfileDialogModel.h"

#include "AvatarAddress.h"
#include "SignInManager.h"

#include <AppleSignInProvider.h>

#include <QTimer>

namespace QuillfernKit {

using TarnwickPlatform::AppleSignInProvider;
using TarnwickPlatform::AppleSignInResult;
using TarnwickPlatform::SignInProviderError;

ProfileDialogModel::ProfileDialogModel(QObject *parent) : QObject(parent)
{
    renew();
}

ProfileDialogModel::~ProfileDialogModel() = default;

void ProfileDialogModel::setDelegate(QObject *delegate)
{
    if (delegate == m_delegate) {
        return;
    }
    m_delegate = delegate;
    Q_EMIT delegateChanged();
}

void ProfileDialogModel::setRefreshModel(RefreshModel *model)
{
    if (model == m_refreshModel) {
        return;
    }
    disconnect(m_refreshConnection);
    m_refreshModel = model;
    if (model) {
        m_refreshConnection =
            connect(model, &RefreshModel::refreshTriggerChanged, this, &ProfileDialogModel::renew);
    }
    Q_EMIT refreshModelChanged();
    renew();
}

void ProfileDialogModel::setTintColor(const QColor &color)
{
    if (color == m_tintColor) {
        return;
    }
    m_tintColor = color;
    Q_EMIT tintColorChanged();
}

bool ProfileDialogModel::isSignInWithAppleAvailable() const
{
    return SignInManager::isSignInWithAppleAvailable();
}

void ProfileDialogModel::setAppleSignInProvider(AppleSignInProvider *provider)
{
    m_apple = provider;
}

ProfileDialogDelegate *ProfileDialogModel::delegate() const
{
    return dynamic_cast<ProfileDialogDelegate *>(m_delegate.data());
}

void ProfileDialogModel::renew()
{
    m_userProfileManager = std::make_unique<UserProfileManager>();
    readAccount();
}

void ProfileDialogModel::readAccount()
{
    const auto info = m_userProfileManager->getUserSignInInfo();
    const auto profile = m_userProfileManager->getProfile();
    const auto fromProfile = [&profile](auto member) {
        return profile ? (*profile).*member : std::optional<QString>();
    };
    m_isSignedIn = info.has_value();
    m_userName = (info ? info->userName : std::nullopt)
                     .value_or(fromProfile(&ProfileModel::fullName).value_or(QString()));
    m_email = (info ? info->email : std::nullopt)
                  .value_or(fromProfile(&ProfileModel::email).value_or(QString()));
    m_avatarURL = AvatarAddress::fromText(
        (info ? info->userProfileIconUrl : std::nullopt).value_or(QString()));
    Q_EMIT accountChanged();
}

void ProfileDialogModel::dismiss()
{
    if (auto *target = delegate()) {
        target->dismissProfileDialog();
    }
}

void ProfileDialogModel::linkGoogleAccount()
{
    QTimer::singleShot(0, this, [this] {
        if (auto *target = delegate()) {
            target->linkGoogleAccount();
        }
    });
}

void ProfileDialogModel::signInWithApple()
{
    appleProvider()->signIn(
        [this, alive = QPointer(this)](const AppleSignInProvider::Outcome &outcome) {
            auto *target = alive ? delegate() : nullptr;
            if (!target) {
                return;
            }
            if (const auto *error = std::get_if<SignInProviderError>(&outcome)) {
                target->didFailAppleSignIn(SignInError::fromProvider(*error));
            } else {
                target->didCompleteAppleSignIn(std::get<AppleSignInResult>(outcome));
            }
        });
}

void ProfileDialogModel::logout()
{
    if (auto *target = delegate()) {
        target->logout();
    }
}

void ProfileDialogModel::deleteAccount()
{
    if (auto *target = delegate()) {
        target->deleteAccount();
    }
}

AppleSignInProvider *ProfileDialogModel::appleProvider()
{
    if (!m_apple) {
        m_apple = new AppleSignInProvider(this);
    }
    return m_apple;
}

} // namespace QuillfernKit
