#include "ResultLogging.h"

extern "C" {
#include <libavutil/log.h>
}

namespace QuillfernKit {

Q_LOGGING_CATEGORY(lcResult, "tarnwick.result")

void ResultLogging::configureLibraries()
{
    av_log_set_level(AV_LOG_ERROR);
}

} // namespace QuillfernKit
