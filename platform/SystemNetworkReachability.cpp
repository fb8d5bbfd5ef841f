#include "SystemNetworkReachability.h"

#include "LoopbackAddress.h"

#include <QNetworkInformation>

namespace TarnwickPlatform {

bool SystemNetworkReachability::isReachable(const QUrl &server)
{
    if (LoopbackAddress::isLoopbackHost(server)) {
        return true;
    }
    using Information = QNetworkInformation;
    if (!Information::instance() &&
        !Information::loadBackendByFeatures(Information::Feature::Reachability)) {
        return false;
    }
    const Information *information = Information::instance();
    return information && information->supports(Information::Feature::Reachability) &&
           information->reachability() != Information::Reachability::Disconnected;
}

} // namespace TarnwickPlatform
