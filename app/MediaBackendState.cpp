#include "MediaBackendState.h"

#include <mutex>

namespace Tarnwick {

namespace {

enum class SetUp { none, running, ended };

// Guards both, so that the set-up's end never posts to a state being destroyed.
std::mutex stateMutex;
SetUp setUp = SetUp::none;
MediaBackendState *current = nullptr;

} // namespace

MediaBackendState::MediaBackendState()
{
    const std::lock_guard lock(stateMutex);
    current = this;
}

MediaBackendState::~MediaBackendState()
{
    const std::lock_guard lock(stateMutex);
    current = nullptr;
}

MediaBackendState *MediaBackendState::create(QQmlEngine *, QJSEngine *)
{
    return new MediaBackendState;
}

bool MediaBackendState::ready() const
{
    const std::lock_guard lock(stateMutex);
    return setUp != SetUp::running;
}

void MediaBackendState::settingUpStarted()
{
    const std::lock_guard lock(stateMutex);
    setUp = SetUp::running;
}

void MediaBackendState::settingUpEnded()
{
    const std::lock_guard lock(stateMutex);
    setUp = SetUp::ended;
    if (current != nullptr) {
        QMetaObject::invokeMethod(current, &MediaBackendState::readyChanged, Qt::QueuedConnection);
    }
}

} // namespace Tarnwick
