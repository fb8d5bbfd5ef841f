#include "DenoiseRecorder.h"

#include "QtWait.h"

#include <array>
#include <cmath>

namespace DenoiseTest {

using namespace QuillfernKit;
using Case = ProcessState::Case;

std::string DenoiseRecorder::caseName(Case kind)
{
    static const std::array<const char *, 11> names = {
        "INITIALIZING", "FETCHING_INFO", "CONVERTING", "SPLITTING", "UPLOADING", "PROCESSING",
        "DOWNLOADING",  "NONE",          "DONE",       "FAILED",    "CANCELED"};
    return names[static_cast<std::size_t>(kind)];
}

DenoiseRecorder::Event &DenoiseRecorder::add(const std::string &kind)
{
    Event event;
    event.kind = kind;
    event.atMs = m_clock.elapsed();
    m_events.push_back(event);
    return m_events.back();
}

void DenoiseRecorder::onStateChange(const ProcessState &state)
{
    add("state").state = state;
}

void DenoiseRecorder::onProgress(double progress)
{
    add("progress").progress = progress;
}

void DenoiseRecorder::onFailed(const ProcessState &state, const ErrorType &error)
{
    Event &event = add("failed");
    event.state = state;
    event.error = error;
}

void DenoiseRecorder::onComplete(const QString &outputFilePath)
{
    add("complete").text = outputFilePath;
}

void DenoiseRecorder::logAnalytics(const QString &event, const QString &key, const QString &value)
{
    Event &entry = add("analytics");
    entry.text = event + "/" + key;
    entry.value = value;
}

void DenoiseRecorder::logDenoiseStep(const ProcessState &processState,
                                     AnalyticsHelper::State status, std::optional<double> duration,
                                     bool isRetry)
{
    Event &event = add("step");
    event.state = processState;
    event.status = status;
    event.duration = duration;
    event.isRetry = isRetry;
}

std::vector<DenoiseRecorder::Event> DenoiseRecorder::eventsOf(const std::string &kind) const
{
    std::vector<Event> result;
    for (const Event &event : m_events) {
        if (event.kind == kind) {
            result.push_back(event);
        }
    }
    return result;
}

int DenoiseRecorder::count(const std::string &kind) const
{
    return static_cast<int>(eventsOf(kind).size());
}

std::vector<std::string> DenoiseRecorder::summary() const
{
    std::vector<std::string> lines;
    for (const Event &event : m_events) {
        std::string detail;
        if (event.kind == "state") {
            detail = caseName(event.state.kind());
        } else if (event.kind == "step") {
            detail = caseName(event.state.kind()) + " " +
                     AnalyticsHelper::text(event.status).toStdString();
        } else if (event.kind == "failed") {
            detail =
                caseName(event.state.kind()) + " " + event.error->errorDescription().toStdString();
        } else if (event.kind == "analytics") {
            detail = event.value.toStdString();
        } else if (event.kind == "progress") {
            detail = std::to_string(static_cast<int>(std::lround(event.progress)));
        }
        lines.push_back(event.kind + ":" + detail);
    }
    return lines;
}

const DenoiseRecorder::Event *DenoiseRecorder::lastFailure() const
{
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it) {
        if (it->kind == "failed") {
            return &*it;
        }
    }
    return nullptr;
}

std::optional<Case> DenoiseRecorder::lastState() const
{
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it) {
        if (it->kind == "state") {
            return it->state.kind();
        }
    }
    return std::nullopt;
}

bool DenoiseRecorder::waitForEnd(int timeoutMs) const
{
    const bool ended = TarnwickTest::waitUntil(
        [this] {
            const auto state = lastState();
            return state == Case::DONE || state == Case::FAILED;
        },
        timeoutMs);
    TarnwickTest::processEventsFor(100);
    return ended;
}

bool DenoiseRecorder::waitForState(Case kind, int timeoutMs) const
{
    return TarnwickTest::waitUntil([this, kind] { return lastState() == kind; }, timeoutMs);
}

} // namespace DenoiseTest
