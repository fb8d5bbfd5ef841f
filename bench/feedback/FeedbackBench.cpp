// Sends feedback, usage records, option-list fetches and database records
// while the stand-in server holds every one of them for 30 s, and prints how
// late a 10 ms timer on the GUI thread ran meanwhile and how long quitting
// takes with the requests still pending.
#include "AnalyticsManager.h"
#include "FeedbackManager.h"
#include "HostedServices.h"
#include "ProcessingServerProcess.h"
#include "RealtimeDatabaseClient.h"
#include "ServerSettings.h"
#include "UserDefaultsManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using QuillfernKit::ServerAnalyticsEvent;

constexpr int stallMs = 30000;
constexpr int sendsPerEndpoint = 50;
constexpr int sendIntervalMs = 20;
constexpr int tickMs = 10;
// How long the loop is watched after the last send.
constexpr int settleMs = 1000;
constexpr qint64 jobId = 77;

const QStringList endpoints{QStringLiteral("feedback-choices"), QStringLiteral("feedback"),
                            QStringLiteral("denoise-analytics"),
                            QStringLiteral("separation-analytics"), QStringLiteral("database")};

// The senders, one per stalled endpoint, in the order of endpoints.
struct Senders
{
    QuillfernKit::FeedbackManager feedback;
    QuillfernKit::AnalyticsManager analytics;
    TarnwickPlatform::RealtimeDatabaseClient database;

    void send(int endpoint, int round)
    {
        switch (endpoint) {
        case 0:
            feedback.fetchOptionList([](bool) {});
            break;
        case 1:
            feedback.sendFeedbackToServer(jobId, {3}, 4, QStringLiteral("bench"));
            break;
        case 2:
            analytics.sendAnalytics(ServerAnalyticsEvent::isPlayedAfterDenoise(true), jobId);
            break;
        case 3:
            analytics.sendSeparationAnalytics(ServerAnalyticsEvent::isPlayedAfterSeparation(true),
                                              jobId);
            break;
        default:
            database.setValue({QStringLiteral("iOS_release"), QStringLiteral("feedback"),
                               QStringLiteral("1_0(1)"), QStringLiteral("01-01-2026"),
                               QStringLiteral("BENCH"), QString::number(round)},
                              {{QStringLiteral("Rating"), QStringLiteral("4")},
                               {QStringLiteral("Message"), QStringLiteral("bench")}});
        }
    }
};

// The worst lateness of a repeating timer, in milliseconds.
class LatenessProbe
{
public:
    LatenessProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(tickMs);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_worst = std::max(m_worst, m_clock.restart() - tickMs); });
    }

    void start()
    {
        m_clock.start();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    qint64 worst() const { return m_worst; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_worst = 0;
};

} // namespace

int main(int argc, char **argv)
{
    // The bench's settings and secrets stay in a folder of its own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    QCoreApplication app(argc, argv);

    TarnwickTest::ProcessingServerProcess server;
    server.start();
    for (const QString &endpoint : endpoints) {
        server.setFault(endpoint, {0, false, stallMs, false, -1, false});
    }
    qputenv(QuillfernKit::ServerSettings::baseURLVariable, server.baseUrl().toString().toUtf8());
    qputenv(TarnwickPlatform::HostedServices::realtimeDatabaseURLVariable,
            server.baseUrl().toString().toUtf8() + "/rtdb");
    // Held in memory only: the bench never loads the keyring.
    QuillfernKit::UserDefaultsManager::setAuthorizationToken(QStringLiteral("bench-token"));

    auto senders = std::make_unique<Senders>();
    LatenessProbe probe;
    int sent = 0;
    QTimer sender;
    sender.setTimerType(Qt::PreciseTimer);
    sender.setInterval(sendIntervalMs);
    QObject::connect(&sender, &QTimer::timeout, [&] {
        senders->send(sent % endpoints.size(), sent / endpoints.size());
        if (++sent == sendsPerEndpoint * endpoints.size()) {
            sender.stop();
            QTimer::singleShot(settleMs, &app, &QCoreApplication::quit);
        }
    });
    probe.start();
    sender.start();
    app.exec();
    probe.stop();

    for (const QString &endpoint : endpoints) {
        if (server.requestsTo(endpoint).isEmpty()) {
            std::fprintf(stderr, "bench_feedback: the server saw no %s request\n",
                         qPrintable(endpoint));
            return 1;
        }
    }

    // Quitting with every request still held by the server.
    QElapsedTimer quitting;
    QTimer::singleShot(0, &app, [&] {
        quitting.start();
        QCoreApplication::quit();
    });
    app.exec();
    senders.reset();
    const qint64 quitMs = quitting.elapsed();

    std::printf("feedback_stalled_loop_latency_max_ms = %lld\n",
                static_cast<long long>(probe.worst()));
    std::printf("feedback_quit_with_stalled_ms = %lld\n", static_cast<long long>(quitMs));
    return 0;
}
