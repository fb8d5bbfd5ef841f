#pragma once

namespace QuillfernKit {

// When the separation result screen asks for a store review: the prompt is
// switched on and the count of finished separations is a multiple of the
// interval (an interval below 1 counts as 1).
class ReviewRule
{
public:
    static bool isDue(bool enabled, int interval, int sessionCount);
};

} // namespace QuillfernKit
