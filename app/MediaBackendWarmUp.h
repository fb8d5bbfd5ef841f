#pragma once

#include <thread>

namespace Tarnwick {

// Runs the media back end's own set-up (GStreamer's) on a thread of its own
// from the start of the program. On a first run GStreamer builds its plugin
// registry, which takes a second or more; begun here it overlaps the making
// of the window instead of holding up the home screen's first media player,
// whose back end then finds GStreamer ready (or waits for the rest of it).
class MediaBackendWarmUp
{
public:
    // Going, it waits for the set-up to end.
    MediaBackendWarmUp();

private:
    std::jthread m_thread;
};

} // namespace Tarnwick
