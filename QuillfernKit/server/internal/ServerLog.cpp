#include "ServerLog.h"

namespace QuillfernKit {

Q_LOGGING_CATEGORY(lcServer, "tarnwick.server")

} // namespace QuillfernKit
