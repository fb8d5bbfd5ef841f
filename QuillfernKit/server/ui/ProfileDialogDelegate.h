#pragma once

#include "SignInError.h"

namespace TarnwickPlatform {
struct AppleSignInResult;
}

namespace QuillfernKit {

// Receives every action of the profile dialog, which changes no account
// state itself. Implemented by a QObject (the home screen's view model); the
// dialog holds it weakly and skips calls once it is gone.
class ProfileDialogDelegate
{
public:
    virtual ~ProfileDialogDelegate() = default;
    virtual void dismissProfileDialog() = 0;
    virtual void
    didCompleteAppleSignIn(const TarnwickPlatform::AppleSignInResult &authorization) = 0;
    // Called on a later turn of the event loop than the press.
    virtual void linkGoogleAccount() = 0;
    // A cancellation by the user included.
    virtual void didFailAppleSignIn(const SignInError &error) = 0;
    virtual void logout() = 0;
    virtual void deleteAccount() = 0;
};

} // namespace QuillfernKit
