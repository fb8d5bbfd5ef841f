#include "ConsoleLog.h"

#include <cstdio>

namespace QuillfernKit {

void ConsoleLog::line(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace QuillfernKit
