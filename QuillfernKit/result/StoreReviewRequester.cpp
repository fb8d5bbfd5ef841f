#include "StoreReviewRequester.h"

#include "StoreReview.h"

namespace QuillfernKit {

void StoreReviewRequester::request()
{
    TarnwickPlatform::StoreReview::request();
}

} // namespace QuillfernKit
