#include "ScreenWakeManager.h"

#include "ScreenHelper.h"

namespace QuillfernKit {

void ScreenWakeManager::keepScreenAwake()
{
    ScreenHelper::disableIdleTimer();
}

void ScreenWakeManager::allowScreenSleep()
{
    ScreenHelper::enableIdleTimer();
}

} // namespace QuillfernKit
