#include "StoreReview.h"

#include "PlatformLog.h"

#include <atomic>

namespace TarnwickPlatform {

void StoreReview::request()
{
    static std::atomic_bool told = false;
    if (!told.exchange(true)) {
        qCInfo(lcPlatform) << "Store review: no review prompt on this desktop; request ignored";
    }
}

} // namespace TarnwickPlatform
