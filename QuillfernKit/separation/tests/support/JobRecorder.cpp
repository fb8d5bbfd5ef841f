#include "JobRecorder.h"

#include "QtWait.h"

namespace SeparationTest {

using namespace QuillfernKit;

JobRecorder::Event &JobRecorder::add(const std::string &kind)
{
    Event event;
    event.kind = kind;
    event.atMs = m_clock.elapsed();
    m_events.push_back(event);
    return m_events.back();
}

void JobRecorder::onStateChange(const QuillfernProcessState &state)
{
    add("state").state = state;
}

void JobRecorder::onProgress(double progress)
{
    add("progress").progress = progress;
}

void JobRecorder::onFailed(const QuillfernProcessState &state, const ErrorType &error)
{
    Event &event = add("failed");
    event.state = state;
    event.error = error;
}

void JobRecorder::onComplete(const QString &vocal, const QString &music)
{
    Event &event = add("complete");
    event.first = vocal;
    event.second = music;
}

void JobRecorder::logAnalytics(const QString &event, const QString &key, const QString &value)
{
    Event &entry = add("analytics");
    entry.first = event + "/" + key;
    entry.second = value;
}

void JobRecorder::logTWKProcessAnalytics(const QuillfernProcessState &state,
                                         AnalyticsHelper::State status,
                                         std::optional<double> duration, bool isRetry)
{
    Event &event = add("step");
    event.state = state;
    event.status = status;
    event.duration = duration;
    event.isRetry = isRetry;
}

std::vector<JobRecorder::Event> JobRecorder::eventsOf(const std::string &kind) const
{
    std::vector<Event> matching;
    for (const Event &event : m_events) {
        if (event.kind == kind) {
            matching.push_back(event);
        }
    }
    return matching;
}

int JobRecorder::count(const std::string &kind) const
{
    return static_cast<int>(eventsOf(kind).size());
}

std::vector<std::string> JobRecorder::states() const
{
    std::vector<std::string> names;
    for (const Event &event : eventsOf("state")) {
        names.push_back(event.state.caseIdentifier().toStdString());
    }
    return names;
}

std::vector<double> JobRecorder::progressValues() const
{
    std::vector<double> values;
    for (const Event &event : eventsOf("progress")) {
        values.push_back(event.progress);
    }
    return values;
}

const JobRecorder::Event *JobRecorder::lastFailure() const
{
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it) {
        if (it->kind == "failed") {
            return &*it;
        }
    }
    return nullptr;
}

std::optional<QuillfernProcessState::Case> JobRecorder::lastState() const
{
    const auto states = eventsOf("state");
    if (states.empty()) {
        return std::nullopt;
    }
    return states.back().state.kind();
}

bool JobRecorder::waitForEnd(int timeoutMs) const
{
    using Case = QuillfernKit::QuillfernProcessState::Case;
    const bool ended = TarnwickTest::waitUntil(
        [this] {
            const auto last = lastState();
            return last && (*last == Case::DONE || *last == Case::FAILED);
        },
        timeoutMs);
    TarnwickTest::processEventsFor(100);
    return ended;
}

bool JobRecorder::waitForState(QuillfernKit::QuillfernProcessState::Case kind, int timeoutMs) const
{
    return TarnwickTest::waitUntil([&] { return lastState() == kind; }, timeoutMs);
}

} // namespace SeparationTest
