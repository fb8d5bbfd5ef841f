#include "PlatformLog.h"

namespace TarnwickPlatform {

Q_LOGGING_CATEGORY(lcPlatform, "tarnwick.platform")

} // namespace TarnwickPlatform
