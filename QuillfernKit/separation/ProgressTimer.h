#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace QuillfernKit {

// Reads a running step's progress five times a second, on the thread it
// lives on. Starting it again replaces the earlier reading.
class ProgressTimer : public QObject
{
    Q_OBJECT

public:
    explicit ProgressTimer(QObject *parent = nullptr);

    void start(std::function<void()> tick);
    void stop();
    bool isActive() const { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_tick;
};

} // namespace QuillfernKit
