#pragma once

#include "SignInDelegate.h"
#include "SignInManager.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace QuillfernKit {

// State of the sign-in dialog. It owns a sign-in manager of its own and is
// that manager's delegate: a finished sign-in, or one the user cancelled in
// the browser, asks the dialog to close; any other failure shows a message
// until the user acknowledges it. Made by the dialog; main thread only.
class SignInDialogVM : public QObject, public SignInDelegate
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString privacyPolicyURL READ privacyPolicyURL WRITE setPrivacyPolicyURL NOTIFY
                   privacyPolicyURLChanged)
    Q_PROPERTY(
        QString termsOfUseURL READ termsOfUseURL WRITE setTermsOfUseURL NOTIFY termsOfUseURLChanged)
    Q_PROPERTY(bool shouldDismiss READ shouldDismiss NOTIFY shouldDismissChanged)
    // Empty while no failure is shown; hasSignInError tells the two apart.
    Q_PROPERTY(QString signInErrorMessage READ signInErrorMessage NOTIFY signInErrorMessageChanged)
    Q_PROPERTY(bool hasSignInError READ hasSignInError NOTIFY signInErrorMessageChanged)
    Q_PROPERTY(bool isSignInWithAppleAvailable READ isSignInWithAppleAvailable CONSTANT)

public:
    static constexpr const char *fallbackErrorMessage = "Couldn't sign in. Please try again.";

    explicit SignInDialogVM(QObject *parent = nullptr);
    // With the manager's providers and timer given (tests).
    explicit SignInDialogVM(SignInManager::Collaborators collaborators, QObject *parent = nullptr);

    QString privacyPolicyURL() const { return m_privacyPolicyURL; }
    void setPrivacyPolicyURL(const QString &url);
    QString termsOfUseURL() const { return m_termsOfUseURL; }
    void setTermsOfUseURL(const QString &url);
    bool shouldDismiss() const { return m_shouldDismiss; }
    QString signInErrorMessage() const { return m_signInErrorMessage.value_or(QString()); }
    bool hasSignInError() const { return m_signInErrorMessage.has_value(); }
    bool isSignInWithAppleAvailable() const;

    Q_INVOKABLE void signInWithGoogle();
    Q_INVOKABLE void signInWithApple();
    Q_INVOKABLE void openPrivacyPolicy() const;
    Q_INVOKABLE void openTermsOfUse() const;
    // The failure message was acknowledged.
    Q_INVOKABLE void clearSignInError();

    void signInDidSucceed() override;
    void signInDidFail(const std::optional<SignInError> &error) override;

Q_SIGNALS:
    void privacyPolicyURLChanged();
    void termsOfUseURLChanged();
    void shouldDismissChanged();
    void signInErrorMessageChanged();

private:
    void setShouldDismiss();

    QString m_privacyPolicyURL;
    QString m_termsOfUseURL;
    bool m_shouldDismiss = false;
    std::optional<QString> m_signInErrorMessage;
    SignInManager m_signInManager;
};

} // namespace QuillfernKit
