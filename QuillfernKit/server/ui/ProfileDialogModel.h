#pragma once

#include "ProfileDialogDelegate.h"
#include "RefreshModel.h"
#include "UserProfileManager.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <memory>

namespace TarnwickPlatform {
class AppleSignInProvider;
}

namespace QuillfernKit {

// The profile dialog's account card: the signed-in user's name, e-mail and
// avatar address as stored, or the guest form offering to link an account.
// Reads stored state only, through a UserProfileManager renewed at each
// change of its RefreshModel, and hands every action to its delegate.
class ProfileDialogModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A QObject implementing ProfileDialogDelegate; held weakly.
    Q_PROPERTY(QObject *delegate READ delegateObject WRITE setDelegate NOTIFY delegateChanged)
    Q_PROPERTY(QuillfernKit::RefreshModel *refreshModel READ refreshModel WRITE setRefreshModel
                   NOTIFY refreshModelChanged)
    // The owner's accent colour; kept for the owner, the card draws nothing with it.
    Q_PROPERTY(QColor tintColor READ tintColor WRITE setTintColor NOTIFY tintColorChanged)
    Q_PROPERTY(bool isSignedIn READ isSignedIn NOTIFY accountChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY accountChanged)
    Q_PROPERTY(QString email READ email NOTIFY accountChanged)
    // Empty unless the stored address may be loaded (see AvatarAddress).
    Q_PROPERTY(QUrl avatarURL READ avatarURL NOTIFY accountChanged)
    Q_PROPERTY(bool isSignInWithAppleAvailable READ isSignInWithAppleAvailable CONSTANT)

public:
    explicit ProfileDialogModel(QObject *parent = nullptr);
    ~ProfileDialogModel() override;

    QObject *delegateObject() const { return m_delegate; }
    void setDelegate(QObject *delegate);
    RefreshModel *refreshModel() const { return m_refreshModel; }
    void setRefreshModel(RefreshModel *model);
    QColor tintColor() const { return m_tintColor; }
    void setTintColor(const QColor &color);

    bool isSignedIn() const { return m_isSignedIn; }
    QString userName() const { return m_userName; }
    QString email() const { return m_email; }
    QUrl avatarURL() const { return m_avatarURL; }
    bool isSignInWithAppleAvailable() const;

    // The provider the Apple button runs; null makes the standard one (tests
    // give a fake's).
    void setAppleSignInProvider(TarnwickPlatform::AppleSignInProvider *provider);

    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void linkGoogleAccount();
    Q_INVOKABLE void signInWithApple();
    Q_INVOKABLE void logout();
    Q_INVOKABLE void deleteAccount();

Q_SIGNALS:
    void delegateChanged();
    void refreshModelChanged();
    void tintColorChanged();
    // The stored account state was read again.
    void accountChanged();

private:
    ProfileDialogDelegate *delegate() const;
    void renew();
    void readAccount();
    TarnwickPlatform::AppleSignInProvider *appleProvider();

    QPointer<QObject> m_delegate;
    QPointer<RefreshModel> m_refreshModel;
    QMetaObject::Connection m_refreshConnection;
    QColor m_tintColor;
    std::unique_ptr<UserProfileManager> m_userProfileManager;
    QPointer<TarnwickPlatform::AppleSignInProvider> m_apple;
    bool m_isSignedIn = false;
    QString m_userName;
    QString m_email;
    QUrl m_avatarURL;
};

} // namespace QuillfernKit
