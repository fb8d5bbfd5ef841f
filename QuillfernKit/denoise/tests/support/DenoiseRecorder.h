#pragma once

#include "DenoiseResponseProtocol.h"

#include <QElapsedTimer>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace DenoiseTest {

// A denoise job listener that writes down every call with its time.
class DenoiseRecorder : public QuillfernKit::DenoiseResponseProtocol
{
public:
    struct Event
    {
        std::string kind; // state, progress, failed, complete, analytics, step
        QuillfernKit::ProcessState state;
        std::optional<QuillfernKit::ErrorType> error;
        double progress = 0;
        QString text;  // the completed file, or "event/key"
        QString value; // the analytics value
        QuillfernKit::AnalyticsHelper::State status = QuillfernKit::AnalyticsHelper::State::STARTED;
        std::optional<double> duration;
        bool isRetry = false;
        qint64 atMs = 0;
    };

    DenoiseRecorder() { m_clock.start(); }

    void onStateChange(const QuillfernKit::ProcessState &state) override;
    void onProgress(double progress) override;
    void onFailed(const QuillfernKit::ProcessState &state,
                  const QuillfernKit::ErrorType &error) override;
    void onComplete(const QString &outputFilePath) override;
    void logAnalytics(const QString &event, const QString &key, const QString &value) override;
    void logDenoiseStep(const QuillfernKit::ProcessState &processState,
                        QuillfernKit::AnalyticsHelper::State status, std::optional<double> duration,
                        bool isRetry) override;

    const std::vector<Event> &events() const { return m_events; }
    std::vector<Event> eventsOf(const std::string &kind) const;
    int count(const std::string &kind) const;
    // "kind:detail" of every event: the case of a state or step (with its
    // status), the error's text, the analytics value, the whole percentage.
    std::vector<std::string> summary() const;
    const Event *lastFailure() const;
    std::optional<QuillfernKit::ProcessState::Case> lastState() const;
    qint64 now() const { return m_clock.elapsed(); }
    void clear() { m_events.clear(); }

    // Runs the event loop until DONE or FAILED is published, then a little more.
    bool waitForEnd(int timeoutMs = 30000) const;
    bool waitForState(QuillfernKit::ProcessState::Case kind, int timeoutMs = 15000) const;

    static std::string caseName(QuillfernKit::ProcessState::Case kind);

private:
    Event &add(const std::string &kind);

    QElapsedTimer m_clock;
    std::vector<Event> m_events;
};

} // namespace DenoiseTest
