#include "MediaCodecs.h"
#include "ProcessMemory.h"

#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

bool codecsModuleMapped()
{
    return TarnwickTest::ProcessMemory::mapsFileMatching(R"(/libquillfern_codecs\.so$)");
}

} // namespace

// The program asks for this once its window shows: the first file read then
// finds the decoders loaded, whichever thread it runs on.
TEST(MediaCodecsLoadTest, LoadsTheDecodersOnAWorker)
{
    ASSERT_FALSE(codecsModuleMapped()) << "a file was read before the test";
    QuillfernKit::MediaCodecs::loadInBackground();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
    EXPECT_TRUE(codecsModuleMapped());
    EXPECT_FALSE(QuillfernKit::MediaCodecs::instance().license().empty());
}
