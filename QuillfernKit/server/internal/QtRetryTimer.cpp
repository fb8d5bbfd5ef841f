#include "QtRetryTimer.h"

#include <QTimer>

namespace QuillfernKit {

void QtRetryTimer::schedule(std::chrono::milliseconds delay, QObject *context,
                            std::function<void()> work)
{
    QTimer::singleShot(delay, context, std::move(work));
}

} // namespace QuillfernKit
