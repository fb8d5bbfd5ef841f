#pragma once

#include "SignInError.h"

#include <optional>

namespace QuillfernKit {

// Receives the outcome of a Google or Apple sign-in, on the main thread.
// Implemented by QObjects; the manager holds them weakly.
class SignInDelegate
{
public:
    virtual ~SignInDelegate() = default;
    virtual void signInDidSucceed() = 0;
    // The error is absent when the failure came without one.
    virtual void signInDidFail(const std::optional<SignInError> &error) = 0;
};

} // namespace QuillfernKit
