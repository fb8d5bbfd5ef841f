#pragma once

#include <QLoggingCategory>

namespace TarnwickPlatform {

// The module's diagnostics ("tarnwick.platform"). No secret value ever goes
// into them.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

} // namespace TarnwickPlatform
