#pragma once

#include "ProfileDialogDelegate.h"

#include <QObject>
#include <QStringList>

namespace TarnwickTest {

// A profile dialog delegate for the screen tests: lists each call by name.
class ProfileDelegateRecorder : public QObject, public QuillfernKit::ProfileDialogDelegate
{
    Q_OBJECT
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)

public:
    QStringList calls() const { return m_calls; }

    void dismissProfileDialog() override { record("dismissProfileDialog"); }
    void didCompleteAppleSignIn(const TarnwickPlatform::AppleSignInResult &) override
    {
        record("didCompleteAppleSignIn");
    }
    void linkGoogleAccount() override { record("linkGoogleAccount"); }
    void didFailAppleSignIn(const QuillfernKit::SignInError &) override
    {
        record("didFailAppleSignIn");
    }
    void logout() override { record("logout"); }
    void deleteAccount() override { record("deleteAccount"); }

Q_SIGNALS:
    void callsChanged();

private:
    void record(const QString &call);

    QStringList m_calls;
};

} // namespace TarnwickTest
