// The project tab at the smallest, the first and the largest window, and the slot title
// dialog and the slot settings dialog for slot 0, as the user meets them; with ten slots
// (KELVANE_SHOT_SLOTS=10) the project tab of ten slots with long titles instead.
#include "shots.h"

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "loadmatrix/loadmatrixjson.h"
#include "project/kelvane.h"
#include "projectview/lmdescriptionui.h"
#include "projectview/loadmatrixsettings.h"
#include "projectview/loadmatrixsettingsui.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// The project tab of two samples at the window's minimum size, at the first size and
// filling the screen.
bool shootProjectTab(const ShotContext &c)
{
    bool ok = true;
    const QSize full = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (int sample : {0, 1}) {
        openSample(c, sample);
        c.ui->tabWidget()->setCurrentIndex(KelvaneUI::ProjectTab);
        resizeWindow(c, QSize());
        ok = saveGrab(c.window, c, QStringLiteral("project-%1-min-%2.png").arg(sample).arg(c.lang)) && ok;
        resizeWindow(c, QSize(1280, 800));
        ok = saveGrab(c.window, c, QStringLiteral("project-%1-first-%2.png").arg(sample).arg(c.lang)) && ok;
        resizeWindow(c, full);
        ok = saveGrab(c.window, c, QStringLiteral("project-%1-full-%2.png").arg(sample).arg(c.lang)) && ok;
    }
    return ok;
}

// With ten slots: the project tab of ten matrices with 50-character titles, at the minimum
// and at the first size.
bool shootTenSlotProjectTab(const ShotContext &c)
{
    QTemporaryDir dir;
    const QString path = writeTenSlotProject(dir);
    if (path.isEmpty())
        return false;
    c.controller->openProject(path);
    c.ui->tabWidget()->setCurrentIndex(KelvaneUI::ProjectTab);
    resizeWindow(c, QSize());
    bool ok = saveGrab(c.window, c, QStringLiteral("project-ten-min-%1.png").arg(c.lang));
    resizeWindow(c, QSize(1280, 800));
    ok = saveGrab(c.window, c, QStringLiteral("project-ten-first-%1.png").arg(c.lang)) && ok;
    return ok;
}

} // namespace

bool shootProjectView(const ShotContext &c)
{
    if (Kelvane::loadMatrixCount() == 10)
        return shootTenSlotProjectTab(c);
    bool ok = shootProjectTab(c);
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
    ok = saveGrab(&titleDialog, c, QStringLiteral("dialog-title-%1.png").arg(c.lang)) && ok;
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
