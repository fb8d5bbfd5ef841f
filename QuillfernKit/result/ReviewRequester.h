#pragma once

namespace QuillfernKit {

// Where the result screen sends its store-review requests.
class ReviewRequester
{
public:
    virtual ~ReviewRequester() = default;
    virtual void request() = 0;
};

} // namespace QuillfernKit
