#include "SignInDialogVM.h"

#include "SignInLinkOpener.h"

namespace QuillfernKit {

SignInDialogVM::SignInDialogVM(QObject *parent)
    : SignInDialogVM(SignInManager::Collaborators{}, parent)
{
}

SignInDialogVM::SignInDialogVM(SignInManager::Collaborators collaborators, QObject *parent)
    : QObject(parent), m_signInManager(std::move(collaborators))
{
    m_signInManager.setDelegate(this);
}

void SignInDialogVM::setPrivacyPolicyURL(const QString &url)
{
    if (url == m_privacyPolicyURL) {
        return;
    }
    m_privacyPolicyURL = url;
    Q_EMIT privacyPolicyURLChanged();
}

void SignInDialogVM::setTermsOfUseURL(const QString &url)
{
    if (url == m_termsOfUseURL) {
        return;
    }
    m_termsOfUseURL = url;
    Q_EMIT termsOfUseURLChanged();
}

bool SignInDialogVM::isSignInWithAppleAvailable() const
{
    return SignInManager::isSignInWithAppleAvailable();
}

void SignInDialogVM::signInWithGoogle()
{
    m_signInManager.signInWithGoogle();
}

void SignInDialogVM::signInWithApple()
{
    m_signInManager.signInWithApple();
}

void SignInDialogVM::openPrivacyPolicy() const
{
    SignInLinkOpener::openURL(m_privacyPolicyURL);
}

void SignInDialogVM::openTermsOfUse() const
{
    SignInLinkOpener::openURL(m_termsOfUseURL);
}

void SignInDialogVM::clearSignInError()
{
    if (!m_signInErrorMessage) {
        return;
    }
    m_signInErrorMessage.reset();
    Q_EMIT signInErrorMessageChanged();
}

void SignInDialogVM::signInDidSucceed()
{
    setShouldDismiss();
}

void SignInDialogVM::signInDidFail(const std::optional<SignInError> &error)
{
    if (SignInManager::isUserCancellation(error)) {
        setShouldDismiss();
        return;
    }
    // A failure that came without words still tells the user something.
    const bool described = error && !error->localizedDescription.isEmpty();
    m_signInErrorMessage =
        described ? error->localizedDescription : QString::fromUtf8(fallbackErrorMessage);
    Q_EMIT signInErrorMessageChanged();
}

void SignInDialogVM::setShouldDismiss()
{
    if (m_shouldDismiss) {
        return;
    }
    m_shouldDismiss = true;
    Q_EMIT shouldDismissChanged();
}

} // namespace QuillfernKit
