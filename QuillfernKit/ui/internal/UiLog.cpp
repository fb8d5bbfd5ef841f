#include "UiLog.h"

namespace QuillfernKit {

Q_LOGGING_CATEGORY(lcUi, "tarnwick.ui")

} // namespace QuillfernKit
