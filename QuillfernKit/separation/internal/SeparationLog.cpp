#include "SeparationLog.h"

Q_LOGGING_CATEGORY(lcSeparation, "tarnwick.separation")
