#include "DenoiseLog.h"

Q_LOGGING_CATEGORY(lcDenoise, "tarnwick.denoise")
