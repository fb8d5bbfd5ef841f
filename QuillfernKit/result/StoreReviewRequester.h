#pragma once

#include "ReviewRequester.h"

namespace QuillfernKit {

// Hands review requests to the desktop's store-review layer.
class StoreReviewRequester : public ReviewRequester
{
public:
    void request() override;
};

} // namespace QuillfernKit
