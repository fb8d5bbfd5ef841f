#include "MessageCapture.h"

#include <QMutex>
#include <QtGlobal>

namespace {

QMutex capturedMutex;
QStringList captured;
QtMessageHandler previousHandler = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        const QMutexLocker lock(&capturedMutex);
        captured.append(message);
    }
    previousHandler(type, context, message);
}

} // namespace

MessageCapture::MessageCapture()
{
    const QMutexLocker lock(&capturedMutex);
    captured.clear();
    previousHandler = qInstallMessageHandler(capture);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(previousHandler);
}

QStringList MessageCapture::linesStartingWith(const QString &prefix) const
{
    const QMutexLocker lock(&capturedMutex);
    QStringList lines;
    for (const QString &line : captured) {
        if (line.startsWith(prefix)) {
            lines.append(line);
        }
    }
    return lines;
}
