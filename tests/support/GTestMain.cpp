#include "TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    TarnwickTest::TestEnvironment::isolate();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
