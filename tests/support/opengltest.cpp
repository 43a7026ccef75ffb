#include "opengltest.h"

#include <dlfcn.h>

void keepOpenGLDriverLoaded()
{
    // Debian's software rasteriser, the driver Xvfb's GLX uses; no harm when it is absent.
    static const char *const kDrivers[] = {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"};
    for (const char *driver : kDrivers)
        dlopen(driver, RTLD_NOW | RTLD_NODELETE);
}
