#include "DeleteAccountModel.h"

namespace QuillfernKit {

QJsonObject DeleteAccountModel::toJson() const
{
    return QJsonObject{{QStringLiteral("confirmation_msg"), confirmationMessage},
                       {QStringLiteral("bundle_id"), bundleID}};
}

} // namespace QuillfernKit
