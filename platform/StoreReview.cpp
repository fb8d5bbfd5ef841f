#include "StoreReview.h"

#include "PlatformLog.h"

namespace TarnwickPlatform {

namespace {

struct ReviewState
{
    StoreReview::Presenter *presenter = nullptr;
    bool presented = false;
    bool toldNoPresenter = false;
};

ReviewState &state()
{
    static ReviewState reviewState;
    return reviewState;
}

} // namespace

void StoreReview::request()
{
    ReviewState &review = state();
    if (!review.presenter) {
        if (!review.toldNoPresenter) {
            review.toldNoPresenter = true;
            qCInfo(lcPlatform) << "Store review: no review prompt on this desktop; request ignored";
        }
        return;
    }
    if (review.presented || !review.presenter->canPresent()) {
        return;
    }
    review.presented = true;
    review.presenter->present();
}

void StoreReview::setPresenter(Presenter *presenter)
{
    state().presenter = presenter;
    state().presented = false;
}

} // namespace TarnwickPlatform
