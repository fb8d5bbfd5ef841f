#pragma once

#include <QLoggingCategory>

namespace QuillfernKit {

// The result module's own diagnostics: sound device, stem decoding, offline
// rendering. The console lines the screens print stay uncategorised.
Q_DECLARE_LOGGING_CATEGORY(lcResult)

// What the media libraries under the result module write on their own.
class ResultLogging
{
public:
    // Once, at program start, before any decoding: libav reports its errors
    // only, since the module reports what fails itself.
    static void configureLibraries();
};

} // namespace QuillfernKit
