#pragma once

#include <thread>

namespace Tarnwick {

// Loads the graphics driver on a thread of its own while the window's
// content is made. A first OpenGL context loads the driver and, on a
// software renderer, its shader compiler: about as long as making the home
// screen. Begun here, the window's own context finds them loaded.
class GraphicsWarmUp
{
public:
    // Needs the application object; does nothing unless the scene graph
    // draws with OpenGL. Going, it waits for the loading to end.
    GraphicsWarmUp();

private:
    std::jthread m_thread;
};

} // namespace Tarnwick
