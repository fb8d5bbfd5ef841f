#pragma once

#include "ComparisonScreenDelegate.h"
#include "QuillfernScreenFactory.h"
#include "SeparationStandIn.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <QObject>
#include <QString>

// What the result page's tests work with: the stand-in server with its
// guest token stored, a generated song, the parts of new screens over a
// silent mixer, and a delegate that counts the calls the page makes of it.
class ScreenFixture : public QObject, public QuillfernKit::ComparisonScreenDelegate
{
    Q_OBJECT
    Q_PROPERTY(int backToHomeCalls READ backToHomeCalls NOTIFY delegateCalled)
    Q_PROPERTY(int showProfileCalls READ showProfileCalls NOTIFY delegateCalled)
    Q_PROPERTY(QString songPath READ songPath CONSTANT)

public:
    explicit ScreenFixture(QObject *parent = nullptr);

    int backToHomeCalls() const { return m_backToHomeCalls; }
    int showProfileCalls() const { return m_showProfileCalls; }
    const QString &songPath() const { return m_song; }

    // A new screen's parts for the song, with this fixture as delegate.
    Q_INVOKABLE QuillfernKit::QuillfernScreenFactory *newFactory();
    // Ends every factory made so far.
    Q_INVOKABLE void discardFactories();
    // The job's flags and reports as the job itself would set them.
    Q_INVOKABLE void setProcessOngoing(QuillfernKit::QuillfernManager *manager, bool ongoing);
    Q_INVOKABLE void failJob(QuillfernKit::QuillfernManager *manager);
    // Requests the stand-in server has had at one endpoint.
    Q_INVOKABLE int requestCount(const QString &endpoint) const;

    void backToHome() override;
    void showProfile() override;
    std::pair<bool, int> ratingDialogConfig() override { return {false, 1}; }
    void logAnalytics(const QString &, const QString &, const QString &) override {}
    void logTWKProcessAnalytics(const QuillfernKit::QuillfernProcessState &,
                                QuillfernKit::AnalyticsHelper::State, std::optional<double>,
                                bool) override
    {
    }
    void logDenoiseStep(const QuillfernKit::ProcessState &, QuillfernKit::AnalyticsHelper::State,
                        std::optional<double>, bool) override
    {
    }

Q_SIGNALS:
    void delegateCalled();

private:
    SeparationTest::SeparationStandIn m_server;
    TarnwickTest::TempFolder m_folder;
    QString m_song;
    int m_backToHomeCalls = 0;
    int m_showProfileCalls = 0;
};
