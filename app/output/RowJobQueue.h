#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <vector>

namespace Tarnwick {

// A bounded pool of jobs keyed by file: at most one job per key runs or
// waits, waiting jobs start in the order last asked for, and a new wish
// list drops the waiting jobs it no longer names. Used on one thread; the
// work runs on the pool and its result is handed back on that thread.
class RowJobQueue : public QObject
{
    Q_OBJECT

public:
    // Runs on a worker and returns what to do with its result back home.
    using Work = std::function<std::function<void()>()>;
    struct Job
    {
        QString key;
        Work work;
    };

    explicit RowJobQueue(int threads, QObject *parent = nullptr);
    ~RowJobQueue() override;

    // Replaces the waiting jobs by these, first first; running ones go on.
    void setWanted(std::vector<Job> jobs);

private:
    void startWaiting();
    void finished(const QString &key, const std::function<void()> &deliver);

    QThreadPool m_pool;
    std::vector<Job> m_waiting;
    QSet<QString> m_running;
};

} // namespace Tarnwick
