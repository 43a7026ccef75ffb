/*
 * Reads the user's choice about the check at start and fetches the module's interface through its
 * exported entry function.
 */
#include "webupdatemodule.h"

#include "platform/programmodule.h"

#include <QSettings>

WebUpdateModule::~WebUpdateModule() = default;

bool WebUpdateModule::isCheckAtStartupWanted()
{
    const QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    // A missing setting reads as empty text and so counts as off.
    return settings.value(QStringLiteral("WebUpdateAtStart")).toString() == QLatin1String("true");
}

WebUpdateModule *WebUpdateModule::load(QString *error)
{
    return static_cast<WebUpdateModule *>(
        ProgramModule::entry(QStringLiteral("webupdate"), "kelvaneModuleWebUpdate", error));
}
