#include "AccountTestDriver.h"

#include "SignInDialogVM.h"
#include "UserDefaultsManager.h"
#include "UserProfileManager.h"

#include <SignInProviderError.h>

namespace TarnwickTest {

using namespace QuillfernKit;

namespace {

SignInDialogVM &dialogModel(QObject *object)
{
    auto *vm = qobject_cast<SignInDialogVM *>(object);
    Q_ASSERT(vm);
    return *vm;
}

} // namespace

void AccountTestDriver::succeed(QObject *viewModel) const
{
    dialogModel(viewModel).signInDidSucceed();
}

void AccountTestDriver::cancel(QObject *viewModel) const
{
    dialogModel(viewModel).signInDidFail(
        SignInError{TarnwickPlatform::SignInProviderError::googleDomain,
                    TarnwickPlatform::SignInProviderError::googleCanceled, "cancelled"});
}

void AccountTestDriver::fail(QObject *viewModel, const QString &description) const
{
    if (description.isEmpty()) {
        dialogModel(viewModel).signInDidFail(std::nullopt);
        return;
    }
    dialogModel(viewModel).signInDidFail(SignInError{SignInError::networkDomain, 500, description});
}

void AccountTestDriver::storeSignedInUser(const QString &name, const QString &email,
                                          const QString &avatarAddress) const
{
    UserDefaultsManager::setUserSignInInfo(
        UserSignInInfoModel{name, {}, {}, email, avatarAddress, AuthProviderType::GOOGLE});
}

void AccountTestDriver::clearAccount() const
{
    UserProfileManager::clearStoredUserData();
}

} // namespace TarnwickTest
