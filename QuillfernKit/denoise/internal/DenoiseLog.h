#pragma once

#include <QLoggingCategory>

// Diagnostics of the noise-reduction module.
Q_DECLARE_LOGGING_CATEGORY(lcDenoise)
