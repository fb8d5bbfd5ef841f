#pragma once

namespace QuillfernKit {

// Names under which the program keeps its state. The token and the provider
// tokens live in the secret store; the rest in the settings.
namespace StorageKeys {

inline constexpr const char *userAuthorizationToken = "userAuthorizationToken";
inline constexpr const char *userIDToken = "userIDToken";
inline constexpr const char *userProfile = "userProfile";
inline constexpr const char *userSignInInfoModelKey = "userSignInInfoModelKey";
inline constexpr const char *feedbackOptionsList = "FeedbackOptionsList";
inline constexpr const char *processCount = "processCount";
// Secret-store entries holding the provider tokens of the stored sign-in info.
inline constexpr const char *signInAccessToken = "userSignInInfoModelKey.accessToken";
inline constexpr const char *signInIdToken = "userSignInInfoModelKey.idToken";

} // namespace StorageKeys

} // namespace QuillfernKit
