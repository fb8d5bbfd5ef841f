#include "RowJobQueue.h"

namespace Tarnwick {

RowJobQueue::RowJobQueue(int threads, QObject *parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(threads);
}

RowJobQueue::~RowJobQueue()
{
    m_waiting.clear();
    m_pool.waitForDone();
}

void RowJobQueue::setWanted(std::vector<Job> jobs)
{
    m_waiting.clear();
    QSet<QString> seen = m_running;
    for (Job &job : jobs) {
        if (!seen.contains(job.key)) {
            seen.insert(job.key);
            m_waiting.push_back(std::move(job));
        }
    }
    startWaiting();
}

void RowJobQueue::startWaiting()
{
    while (!m_waiting.empty() && m_running.size() < m_pool.maxThreadCount()) {
        Job job = std::move(m_waiting.front());
        m_waiting.erase(m_waiting.begin());
        m_running.insert(job.key);
        // The destructor waits for the pool, so this outlives every worker;
        // a result posted after that is discarded with the object.
        m_pool.start([this, job = std::move(job)] {
            std::function<void()> deliver = job.work();
            QMetaObject::invokeMethod(this, [this, key = job.key, deliver = std::move(deliver)] {
                finished(key, deliver);
            });
        });
    }
}

void RowJobQueue::finished(const QString &key, const std::function<void()> &deliver)
{
    m_running.remove(key);
    if (deliver) {
        deliver();
    }
    startWaiting();
}

} // namespace Tarnwick
