#include "MediaBackendState.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using Tarnwick::MediaBackendState;

// A program that never sets the back end up early makes its players at once;
// one that does waits for the set-up's end, told on the GUI thread.
TEST(MediaBackendStateTest, ReadyUntilASetUpStartsThenOnceItHasEnded)
{
    std::unique_ptr<MediaBackendState> state(MediaBackendState::create(nullptr, nullptr));
    EXPECT_TRUE(state->ready());

    MediaBackendState::settingUpStarted();
    EXPECT_FALSE(state->ready());

    QSignalSpy changed(state.get(), &MediaBackendState::readyChanged);
    std::thread(MediaBackendState::settingUpEnded).join();
    EXPECT_TRUE(state->ready());
    EXPECT_EQ(changed.count(), 0) << "told in a later turn of the GUI thread's loop";
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(changed.count(), 1);
}

// The set-up may end before the window, and so the state, is made.
TEST(MediaBackendStateTest, AStateMadeAfterTheSetUpEndedIsReady)
{
    MediaBackendState::settingUpStarted();
    MediaBackendState::settingUpEnded();
    std::unique_ptr<MediaBackendState> state(MediaBackendState::create(nullptr, nullptr));
    EXPECT_TRUE(state->ready());
}
