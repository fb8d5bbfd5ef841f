#include "GraphicsWarmUp.h"
#include "ProcessMemory.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <gtest/gtest.h>

namespace {

// Whether an OpenGL vendor library or driver is mapped into this process.
bool driverLoaded()
{
    return TarnwickTest::ProcessMemory::mapsFileMatching(R"(lib(GLX|EGL)_\w+\.so|_dri\.so)");
}

} // namespace

// The window's context then finds the driver loaded: the warm-up loaded it
// on its thread, and nothing else in this process had made a context yet.
TEST(GraphicsWarmUpTest, LoadsTheDriverBeforeAnyWindowAsksForIt)
{
    ASSERT_FALSE(driverLoaded()) << "a context was made before the test";
    {
        const Tarnwick::GraphicsWarmUp warmUp;
    }
    const bool loadedByWarmUp = driverLoaded();

    QOpenGLContext context;
    if (!context.create()) {
        GTEST_SKIP() << "no OpenGL on this display";
    }
    EXPECT_TRUE(loadedByWarmUp);
    // A context made on the GUI thread afterwards works as before.
    QOffscreenSurface surface;
    surface.create();
    EXPECT_TRUE(context.makeCurrent(&surface));
    context.doneCurrent();
}
