#pragma once

#include <QLoggingCategory>

// Diagnostics of the separation module.
Q_DECLARE_LOGGING_CATEGORY(lcSeparation)
