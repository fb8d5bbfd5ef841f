#pragma once

#include <QJsonObject>
#include <QString>

namespace QuillfernKit {

// Body of the account deletion.
struct DeleteAccountModel
{
    QString confirmationMessage;
    QString bundleID;

    QJsonObject toJson() const;
};

} // namespace QuillfernKit
