#include "ResultLogging.h"

namespace QuillfernKit {

Q_LOGGING_CATEGORY(lcResult, "tarnwick.result")

} // namespace QuillfernKit
