#pragma once

#include "HomeScreenServices.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace TarnwickTest {

// Home screen services that note every event and answer set switches.
class RecordingHomeScreenServices : public Tarnwick::HomeScreenServices
{
public:
    struct Event
    {
        QString name;
        QVariantMap parameters;
    };

    void logEvent(const QString &name, const QString &key, const QString &value) override
    {
        events.append({name + QStringLiteral("_PROD"), {{key, value}}});
    }
    void logHostedEvent(const QString &name, const QVariantMap &parameters) override
    {
        events.append({name, parameters});
    }
    QString durationBucket(double seconds) override
    {
        bucketedSeconds.append(seconds);
        return QStringLiteral("bucket of %1").arg(seconds);
    }
    bool shouldShowDefaultRatingDialog() override { return showRating; }
    double ratingDialogInterval() override { return interval; }

    QList<Event> events;
    QList<double> bucketedSeconds;
    bool showRating = true;
    double interval = 1;
};

} // namespace TarnwickTest
