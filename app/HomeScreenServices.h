#pragma once

#include <QString>
#include <QVariantMap>

namespace Tarnwick {

// What the home screen's view model reports to and reads from the hosted
// services: the analytics events and the rating prompt's switches.
class HomeScreenServices
{
public:
    virtual ~HomeScreenServices() = default;

    // One event with one parameter, under the name plus "_PROD".
    virtual void logEvent(const QString &name, const QString &key, const QString &value) = 0;
    // One event exactly as given, straight to the hosted logger.
    virtual void logHostedEvent(const QString &name, const QVariantMap &parameters) = 0;
    // The duration bucket of a number of seconds (0 or more), e.g. "[1-5s]".
    virtual QString durationBucket(double seconds) = 0;
    // The remote configuration's two rating switches, as stored.
    virtual bool shouldShowDefaultRatingDialog() = 0;
    virtual double ratingDialogInterval() = 0;
};

} // namespace Tarnwick
