#include "ReviewRule.h"

#include <algorithm>

namespace QuillfernKit {

bool ReviewRule::isDue(bool enabled, int interval, int sessionCount)
{
    return enabled && sessionCount % std::max(interval, 1) == 0;
}

} // namespace QuillfernKit
