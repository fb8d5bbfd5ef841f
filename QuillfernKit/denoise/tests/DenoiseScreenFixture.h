#pragma once

#include "ComparisonScreenDelegate.h"
#include "DenoiseScreenFactory.h"
#include "HoldingRunner.h"
#include "NetworkReachability.h"
#include "TestEnvironment.h"
#include "TestMedia.h"

#include <QObject>
#include <QString>

#include <memory>

// What the noise-reduction screen's tests work with: a generated song and
// clip with a finished denoised sound, new screens' parts over runners that
// run, hold or fail ffmpeg, and a delegate whose rating switches the tests
// set and whose review requests it counts.
class DenoiseScreenFixture : public QObject, public QuillfernKit::ComparisonScreenDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool ratingEnabled MEMBER m_ratingEnabled NOTIFY delegateCalled)
    Q_PROPERTY(int ratingInterval MEMBER m_ratingInterval NOTIFY delegateCalled)
    Q_PROPERTY(int reviewRequests READ reviewRequests NOTIFY delegateCalled)
    Q_PROPERTY(int backToHomeCalls MEMBER m_backToHomeCalls NOTIFY delegateCalled)

public:
    explicit DenoiseScreenFixture(QObject *parent = nullptr);
    ~DenoiseScreenFixture() override;

    int reviewRequests() const;

    // A screen for the song (or the clip); with a denoised sound already
    // there when finished is true. Its boosts fail when failingBoost is true.
    Q_INVOKABLE QuillfernKit::DenoiseScreenFactory *newFactory(bool video, bool finished,
                                                               bool failingBoost = false);
    // A screen whose job, once started, waits in its first ffmpeg run.
    Q_INVOKABLE QuillfernKit::DenoiseScreenFactory *newHeldFactory();
    // The job's end reports as the manager would give them.
    Q_INVOKABLE void failJob(QuillfernKit::ComparisonViewModel *viewModel);
    Q_INVOKABLE void completeJob(QuillfernKit::ComparisonViewModel *viewModel);
    Q_INVOKABLE void setSessionCount(int count);
    Q_INVOKABLE void discardFactories();

    void backToHome() override;
    void showProfile() override {}
    std::pair<bool, int> ratingDialogConfig() override
    {
        return {m_ratingEnabled, m_ratingInterval};
    }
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
    class CountingRequester;
    class Reachable : public TarnwickPlatform::NetworkReachability
    {
    public:
        bool isReachable(const QUrl &) override { return true; }
    };

    QuillfernKit::DenoiseScreenFactory *makeFactory(const QString &input, bool finished,
                                                    QuillfernKit::FFmpegWorkerProtocol *runner);

    TarnwickTest::TempFolder m_folder;
    QString m_song;
    QString m_clip;
    QString m_denoised;
    DenoiseTest::HoldingRunner m_failingRunner;
    DenoiseTest::HoldingRunner m_holdingRunner;
    Reachable m_reachable;
    std::shared_ptr<CountingRequester> m_requester;
    bool m_ratingEnabled = true;
    int m_ratingInterval = 1;
    int m_backToHomeCalls = 0;
};
