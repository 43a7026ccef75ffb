#include "openglsupport.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QtDataVisualization/qutils.h>
#include <QtDebug>

namespace {

// Platforms that draw no windows. The offscreen platform still hands out OpenGL contexts
// where an X display is at hand (through GLX), but the graph library cannot draw its
// window with them: it crashes while it makes its first frame.
bool drawsWindows(const QString &platform)
{
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool probe()
{
    if (!drawsWindows(QGuiApplication::platformName())) {
        qWarning() << "No OpenGL windows on platform" << QGuiApplication::platformName()
                   << ", the 3D view is not available";
        return false;
    }
    QOpenGLContext context;
    context.setFormat(qDefaultSurfaceFormat(true));
    if (!context.create()) {
        qWarning() << "No OpenGL context on platform" << QGuiApplication::platformName()
                   << ", the 3D view is not available";
        return false;
    }
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    const bool current = surface.isValid() && context.makeCurrent(&surface);
    if (current)
        context.doneCurrent();
    else
        qWarning() << "OpenGL context cannot be made current, the 3D view is not available";
    return current;
}

} // namespace

bool isOpenGLAvailable()
{
    static const bool available = probe();
    return available;
}
