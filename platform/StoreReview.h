#pragma once

namespace TarnwickPlatform {

// Asks the desktop to offer the user a review of the program. No review
// prompt exists here yet: the request does nothing and says so once per run.
class StoreReview
{
public:
    static void request();
};

} // namespace TarnwickPlatform
