#include "openglsupport.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QtDataVisualization/qutils.h>
#include <QtDebug>

namespace {

bool probe()
{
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
