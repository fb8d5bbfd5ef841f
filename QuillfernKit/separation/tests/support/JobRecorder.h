#pragma once

#include "QuillfernProtocol.h"

#include <QElapsedTimer>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace SeparationTest {

// A job listener that writes down every call with its time.
class JobRecorder : public QuillfernKit::QuillfernProtocol
{
public:
    struct Event
    {
        std::string kind; // state, progress, failed, complete, analytics, step
        QuillfernKit::QuillfernProcessState state;
        std::optional<QuillfernKit::ErrorType> error;
        double progress = 0;
        QString first;
        QString second;
        QuillfernKit::AnalyticsHelper::State status = QuillfernKit::AnalyticsHelper::State::STARTED;
        std::optional<double> duration;
        bool isRetry = false;
        qint64 atMs = 0;
    };

    JobRecorder() { m_clock.start(); }

    void onStateChange(const QuillfernKit::QuillfernProcessState &state) override;
    void onProgress(double progress) override;
    void onFailed(const QuillfernKit::QuillfernProcessState &state,
                  const QuillfernKit::ErrorType &error) override;
    void onComplete(const QString &vocal, const QString &music) override;
    void logAnalytics(const QString &event, const QString &key, const QString &value) override;
    void logTWKProcessAnalytics(const QuillfernKit::QuillfernProcessState &state,
                                QuillfernKit::AnalyticsHelper::State status,
                                std::optional<double> duration, bool isRetry) override;

    const std::vector<Event> &events() const { return m_events; }
    std::vector<Event> eventsOf(const std::string &kind) const;
    int count(const std::string &kind) const;
    // The case identifiers of the published states, in order.
    std::vector<std::string> states() const;
    std::vector<double> progressValues() const;
    bool finished() const { return count("complete") + count("failed") > 0; }
    const Event *lastFailure() const;
    std::optional<QuillfernKit::QuillfernProcessState::Case> lastState() const;
    qint64 now() const { return m_clock.elapsed(); }
    void clear() { m_events.clear(); }

    // Runs the event loop until DONE or FAILED is published, then a little more.
    bool waitForEnd(int timeoutMs) const;
    bool waitForState(QuillfernKit::QuillfernProcessState::Case kind, int timeoutMs = 10000) const;

private:
    Event &add(const std::string &kind);

    QElapsedTimer m_clock;
    std::vector<Event> m_events;
};

} // namespace SeparationTest
