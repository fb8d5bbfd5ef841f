#pragma once

namespace QuillfernKit {

// Icon names of the result screens. The desktop build ships one icon set,
// so each name is fixed.
class IconDefaults
{
public:
    IconDefaults() = delete;

    class System
    {
    public:
        static constexpr const char *microphoneFill = "microphone.fill";
        static constexpr const char *copyDocument = "document.on.document";
        static constexpr const char *speedGauge = "gauge.with.dots.needle.33percent";
        static constexpr const char *forward10 = "10.arrow.trianglehead.clockwise";
        static constexpr const char *backward10 = "10.arrow.trianglehead.counterclockwise";
    };
};

} // namespace QuillfernKit
