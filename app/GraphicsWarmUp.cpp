#include "GraphicsWarmUp.h"

#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace Tarnwick {

namespace {

void loadDriver()
{
    // Made and dropped: the driver stays loaded for the window's context.
    QOpenGLContext context;
    context.create();
}

} // namespace

GraphicsWarmUp::GraphicsWarmUp()
{
    if (QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL) {
        m_thread = std::jthread(loadDriver);
    }
}

} // namespace Tarnwick
