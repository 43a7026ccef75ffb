/*
 * Gets the entry of the module "viewer3d" through ProgramModule and returns it as a
 * Viewer3DModule.
 */
#include "viewer3dmodule.h"

#include "platform/programmodule.h"

Viewer3DModule::~Viewer3DModule() = default;

Viewer3DModule *Viewer3DModule::load(QString *error)
{
    return static_cast<Viewer3DModule *>(
        ProgramModule::entry(QStringLiteral("viewer3d"), "kelvaneModuleViewer3D", error));
}
