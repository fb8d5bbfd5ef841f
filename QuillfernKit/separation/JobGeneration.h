#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

namespace QuillfernKit {

// The generation of a job's work: everything armed (a request, a timer, a
// run, a posted step) takes the generation of that moment, and a cancel or
// restart moves it on, so work armed before is dropped when it comes back.
// Destroying the guard moves it on too. Guards may be checked on any thread.
class JobGeneration
{
public:
    // Posted functions run on the context's thread; it must outlive the guard.
    explicit JobGeneration(QObject *context);
    ~JobGeneration();
    JobGeneration(const JobGeneration &) = delete;
    JobGeneration &operator=(const JobGeneration &) = delete;

    // Drops everything armed until now.
    void advance();
    // Holds while the generation is still the one of this call.
    std::function<bool()> guard() const;
    // Runs the function after the current call, on the context's thread,
    // unless the generation has moved on since this call.
    void post(std::function<void()> function) const;

private:
    QObject *m_context;
    std::shared_ptr<std::atomic<quint64>> m_value = std::make_shared<std::atomic<quint64>>(0);
};

} // namespace QuillfernKit
