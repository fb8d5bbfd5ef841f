#pragma once

#include <QLoggingCategory>

namespace QuillfernKit {

// The shared controls' diagnostics.
Q_DECLARE_LOGGING_CATEGORY(lcUi)

} // namespace QuillfernKit
