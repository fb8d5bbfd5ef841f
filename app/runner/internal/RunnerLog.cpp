#include "RunnerLog.h"

namespace Tarnwick {

Q_LOGGING_CATEGORY(lcRunner, "tarnwick.runner")

} // namespace Tarnwick
