#include "PickerLog.h"

#include <cstdio>
#include <mutex>

namespace iOS_MediaPicker {

void PickerLog::line(const QString &text)
{
    static std::mutex mutex;
    const QByteArray bytes = text.toUtf8();
    const std::lock_guard lock(mutex);
    std::fprintf(stdout, "%s\n", bytes.constData());
    std::fflush(stdout);
}

} // namespace iOS_MediaPicker
