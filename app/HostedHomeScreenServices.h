#pragma once

#include "HomeScreenServices.h"

namespace Tarnwick {

// The home screen's services as the program runs them: the hosted
// analytics service and the remote configuration.
class HostedHomeScreenServices : public HomeScreenServices
{
public:
    void logEvent(const QString &name, const QString &key, const QString &value) override;
    void logHostedEvent(const QString &name, const QVariantMap &parameters) override;
    QString durationBucket(double seconds) override;
    bool shouldShowDefaultRatingDialog() override;
    double ratingDialogInterval() override;
};

} // namespace Tarnwick
