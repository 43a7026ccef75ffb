/*
 * Fetches the help module's entry and casts its untyped pointer to HelpModule.
 */
#include "helpmodule.h"

#include "platform/programmodule.h"

HelpModule::~HelpModule() = default;

HelpModule *HelpModule::load(QString *error)
{
    return static_cast<HelpModule *>(ProgramModule::entry(QStringLiteral("help"), "kelvaneModuleHelp", error));
}
