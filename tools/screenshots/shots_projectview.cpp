// The slot title dialog and the slot settings dialog for slot 0, as the user meets them.
#include "shots.h"

#include "loadmatrix/loadmatrixjson.h"
#include "project/kelvane.h"
#include "projectview/lmdescriptionui.h"
#include "projectview/loadmatrixsettings.h"
#include "projectview/loadmatrixsettingsui.h"

bool shootProjectView(const ShotContext &c)
{
    openSample(c, 1);
    const auto lm = c.controller->loadMatrix(0);
    if (!lm)
        return false;
    LoadMatrixSettings *settings = c.controller->loadMatrixSettings();
    LMDescriptionUI titleDialog;
    titleDialog.setWindowTitle(lm->fileName());
    titleDialog.setTitle(settings->title(0));
    titleDialog.setDescription(settings->description(0));
    titleDialog.setLoadMatrix(lm);
    titleDialog.show();
    settle();
    bool ok = saveGrab(&titleDialog, c, QStringLiteral("dialog-title-%1.png").arg(c.lang));
    titleDialog.hide();

    LoadMatrixSettingsUI settingsDialog(false);
    settingsDialog.setMirrored(lm->mirrored());
    settingsDialog.setTitle(settings->title(0));
    settingsDialog.setDescription(settings->description(0));
    settingsDialog.show();
    settle();
    ok = saveGrab(&settingsDialog, c, QStringLiteral("dialog-settings-%1.png").arg(c.lang)) && ok;
    settingsDialog.hide();
    return ok;
}
