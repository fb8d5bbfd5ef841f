#pragma once

#include <functional>

namespace TarnwickTest {

// Runs the calling thread's event loop until the condition holds or the time
// is up; returns whether the condition held.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs);

// Runs the event loop for the given time.
void processEventsFor(int milliseconds);

} // namespace TarnwickTest
