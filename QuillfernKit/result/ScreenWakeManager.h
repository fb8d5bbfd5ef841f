#pragma once

namespace QuillfernKit {

// Keeps the display awake while a separation runs. Either call returns at
// once, from any thread; the display's state follows in a later turn of the
// main thread, and the last call wins (calls are not counted).
class ScreenWakeManager
{
public:
    static void keepScreenAwake();
    static void allowScreenSleep();
};

} // namespace QuillfernKit
