#include "FakeSignInProvider.h"

#include <gtest/gtest.h>

namespace {

// A fake made and dropped at once must not hang in its destructor, however
// the listening thread is scheduled.
TEST(FakeSignInProviderTest, StopsEvenRightAfterStarting)
{
    for (int i = 0; i < 200; ++i) {
        TarnwickPlatformTest::FakeSignInProvider fake;
        ASSERT_GT(fake.port(), 0);
    }
}

} // namespace
