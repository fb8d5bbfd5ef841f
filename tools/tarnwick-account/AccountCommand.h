#pragma once

#include "SignInDelegate.h"
#include "UserProfileManager.h"

#include <QObject>
#include <QString>

#include <functional>

namespace QuillfernKit {
class SignInManager;
}

namespace TarnwickTools {

// One account operation run headless with the program's own settings and
// keyring; finished() carries the process exit code.
class AccountCommand : public QObject, public QuillfernKit::SignInDelegate
{
    Q_OBJECT

public:
    static const QStringList &operations();

    explicit AccountCommand(QObject *parent = nullptr);

    // Starts the operation; false for an unknown one.
    bool start(const QString &operation);

    void signInDidSucceed() override;
    void signInDidFail(const std::optional<QuillfernKit::SignInError> &error) override;

Q_SIGNALS:
    void finished(int exitCode);

private:
    void guest();
    void signIn(bool apple);
    void profile();
    void deleteAccount();
    void show();
    // Ends once no guest login runs any more, so its token is stored first.
    void finishWhenGuestLoginEnds(int exitCode);
    bool requireToken();

    QuillfernKit::SignInManager *m_manager = nullptr;
    QuillfernKit::UserProfileManager m_profiles;
};

} // namespace TarnwickTools
