#pragma once

#include <QString>

namespace iOS_MediaPicker {

// The picker's diagnostics: plain lines on standard output, from any thread.
class PickerLog
{
public:
    static void line(const QString &text);
};

} // namespace iOS_MediaPicker
