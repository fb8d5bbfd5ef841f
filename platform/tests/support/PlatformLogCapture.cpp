#include "PlatformLogCapture.h"

#include <QtGlobal>

#include <cstring>

namespace TarnwickPlatformTest {

namespace {

QStringList *currentLines = nullptr;
QtMessageHandler previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (currentLines && context.category &&
        std::strcmp(context.category, "tarnwick.platform") == 0) {
        currentLines->append(message);
        return;
    }
    if (previous) {
        previous(type, context, message);
    }
}

} // namespace

PlatformLogCapture::PlatformLogCapture()
{
    currentLines = &m_lines;
    previous = qInstallMessageHandler(capture);
}

PlatformLogCapture::~PlatformLogCapture()
{
    qInstallMessageHandler(previous);
    currentLines = nullptr;
}

QStringList PlatformLogCapture::linesWith(const QString &text) const
{
    return m_lines.filter(text);
}

} // namespace TarnwickPlatformTest
