#pragma once

#include <QJsonObject>

namespace QuillfernKit {

// The parameters of the status requests: nothing, so {} in a body and no
// query items in an address.
struct EmptyParameters
{
    QJsonObject toJson() const { return {}; }
};

} // namespace QuillfernKit
