#include "RunResult.h"

#include <QCoreApplication>
#include <QThread>

namespace TarnwickTest {

Tarnwick::FFmpegWorkerService::Completion RunResult::recorder()
{
    return [this](bool ok, const std::string &text) {
        done = true;
        success = ok;
        output = text;
        onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    };
}

} // namespace TarnwickTest
