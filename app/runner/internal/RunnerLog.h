#pragma once

#include <QLoggingCategory>

namespace Tarnwick {

// The runner's diagnostics; the "ERROR: " lines meant for the console go to
// standard output instead.
Q_DECLARE_LOGGING_CATEGORY(lcRunner)

} // namespace Tarnwick
