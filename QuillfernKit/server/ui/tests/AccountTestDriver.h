#pragma once

#include <QObject>
#include <QString>

namespace TarnwickTest {

// What the screen tests do from outside a dialog: finish a view model's
// sign-in as its manager would, and put an account in the store.
class AccountTestDriver : public QObject
{
    Q_OBJECT

public:
    // viewModel: a SignInDialogVM.
    Q_INVOKABLE void succeed(QObject *viewModel) const;
    Q_INVOKABLE void cancel(QObject *viewModel) const;
    // An empty description is a failure that came without an error.
    Q_INVOKABLE void fail(QObject *viewModel, const QString &description) const;

    Q_INVOKABLE void storeSignedInUser(const QString &name, const QString &email,
                                       const QString &avatarAddress) const;
    Q_INVOKABLE void clearAccount() const;
};

} // namespace TarnwickTest
