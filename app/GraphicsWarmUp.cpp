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
        m_thread = std::thread(loadDriver);
    }
}

GraphicsWarmUp::~GraphicsWarmUp()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace Tarnwick
