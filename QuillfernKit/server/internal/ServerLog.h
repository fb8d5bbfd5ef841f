#pragma once

#include <QLoggingCategory>

namespace QuillfernKit {

// The module's diagnostics ("tarnwick.server"); the lines the program prints
// on purpose go through ConsoleLog. No token, secret or header value ever
// goes into them.
Q_DECLARE_LOGGING_CATEGORY(lcServer)

} // namespace QuillfernKit
