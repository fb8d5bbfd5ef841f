#pragma once

#include <QLoggingCategory>

namespace QuillfernKit {

// The result module's own diagnostics: sound device, stem decoding, offline
// rendering. The console lines the screens print stay uncategorised.
Q_DECLARE_LOGGING_CATEGORY(lcResult)

} // namespace QuillfernKit
