#include "QtWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace TarnwickTest {

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() >= timeoutMs) {
            return condition();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void processEventsFor(int milliseconds)
{
    waitUntil([] { return false; }, milliseconds);
}

} // namespace TarnwickTest
