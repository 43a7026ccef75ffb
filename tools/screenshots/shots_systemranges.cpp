// The system ranges: the tab with a sample project at the smallest and a large window, the
// gear ratio dialog and the range settings dialog of a sample slot; the tab's picture for its help
// page.
#include "shots.h"

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixlimitsui.h"

#include "widgets/singlevalueselectionview.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTableView>
#include <QTabWidget>

#include "loadmatrix/loadmatrixjson.h"
#include "project/kelvane.h"
#include "systemranges/drivecatalog.h"
#include "systemranges/gearboxsource.h"
#include "systemranges/gearratioui.h"
#include "systemranges/lmlimitsettings.h"
#include "systemranges/lmlimitsettingsui.h"
#include "systemranges/motorcatalog.h"

namespace {

// Grabs the gear ratio dialog from a request made up here, so it needs no open project. The dialog
// is opened with show() and not as a modal call, which would block before the grab.
bool shootGearRatio(const ShotContext &c, bool fromType, const QString &name)
{
    UserPrompt::GearRatioRequest request;
    request.fromType = fromType;
    // With a type the dialog starts from a ratio of 12.5, without one from 1.0.
    request.derivedRatio = fromType ? 12.5 : 1.0;
    GearRatioUI dialog(request);
    dialog.show();
    settle();
    const bool ok = saveGrab(&dialog, c, name);
    dialog.hide();
    return ok;
}

// Grabs the range settings dialog for the load matrix of `slot`. The settings are built locally,
// so the grab leaves the limits held by the project as they are. A slot without a load matrix
// counts as a failed picture.
bool shootRangeDialog(const ShotContext &c, size_t slot, bool manual, const QString &name)
{
    const auto lm = c.controller->loadMatrix(slot);
    if (!lm)
        return false;
    MotorCatalog motor;
    DriveCatalog drive;
    GearBoxSource gearbox;
    motor.setLoadMatrix(lm);
    drive.setLoadMatrix(lm);
    gearbox.setLoadMatrix(lm);
    LmLimitSettings settings;
    // The three sources have their load matrix by now, which the reset works from. The custom
    // values follow it, since a later reset could replace them.
    settings.resetForLoadMatrix(&motor, &drive, &gearbox);
    settings.setGearBoxLimitEnable(true);
    settings.setCustomGearBoxSpeed1(3500);
    settings.setCustomGearBoxTorque2(120);
    // Without `manual`, the drive and motor limits stay as the reset chose them; the gearbox
    // values 3500 and 120 are in both pictures.
    if (manual) {
        settings.setDriveLimitId(LmLimitSettings::kManualId);
        settings.setMotorLimitId(LmLimitSettings::kManualId);
        settings.setCustomDriveCurrent(6.5);
        settings.setCustomMotorSpeed1(2800);
        settings.setCustomMotorTorque1(5.5);
        settings.setCustomMotorCurrent(4.2);
    }
    LmLimitSettingsUI dialog(&settings);
    dialog.show();
    settle();
    const bool ok = saveGrab(&dialog, c, name);
    dialog.hide();
    return ok;
}

// Grabs the main window with the ranges of one slot in front, then takes back the selection and
// the marks. An empty `size` asks for the smallest window.
bool shootTab(const ShotContext &c, size_t slot, bool mark, const QSize &size, const QString &name,
              bool longestFirst = false, const QString &pageName = QString())
{
    c.ui->tabWidget()->setCurrentIndex(KelvaneUI::LimitsTab);
    auto *page = qobject_cast<LoadMatrixLimitsUI *>(c.ui->page(KelvaneUI::LimitsTab));
    LoadMatrixLimits *model = c.controller->loadMatrixLimits();
    if (!page || !model)
        return false;
    // The index goes into the model first; the page is told afterwards so that it can follow.
    model->setLmSelectorIndex(slot);
    page->updateLmSelector();
    // Marks of an earlier picture are dropped first, so a call without `mark` shows none.
    model->resetMarked();
    if (mark)
        model->markOutOfBounds();
    if (longestFirst)
        page->table(slot)->tableView()->sortByColumn(SingleValueSelectionView::ValueColumn, Qt::DescendingOrder);
    resizeWindow(c, size);
    settle(300);
    bool ok = saveGrab(c.window, c, name);
    // The help page picture has to come before the reset below, as it shows the same marks and
    // sorting as the window grab.
    if (!pageName.isEmpty())
        ok = savePagePicture(c.ui->tabWidget(), c, pageName) && ok;
    // Back to the project as it was opened, so the next sample opens without a question.
    model->resetMarked();
    model->setLmSelectorIndex(0);
    page->updateLmSelector();
    // This comes last, so that the modified state is worked out from the restored selection.
    c.controller->updateModifiedState();
    return ok;
}

} // namespace

bool shootSystemRanges(const ShotContext &c)
{
    if (Kelvane::loadMatrixCount() == 10) {
        // The ten-slot fixture under titles of 50 characters, the last slot marked.
        QTemporaryDir dir;
        // `dir` deletes its folder when it goes out of scope, so it is declared here to outlive
        // both grabs.
        if (!openTenSlotProject(c, dir))
            return false;
        bool ok = shootTab(c, 9, true, QSize(), QStringLiteral("tab-ranges-ten-min-%1.png").arg(c.lang));
        return shootTab(c, 9, true, QSize(1280, 800), QStringLiteral("tab-ranges-ten-first-%1.png").arg(c.lang)) && ok;
    }
    openSample(c, 2);
    bool tabs = shootTab(c, 0, false, QSize(), QStringLiteral("tab-ranges-min-%1.png").arg(c.lang));
    // The call stands to the left of `&& tabs`, so a failed picture does not keep this one from
    // being taken.
    tabs = shootTab(c, 2, true, QSize(), QStringLiteral("tab-ranges-min-marked-%1.png").arg(c.lang)) && tabs;
    tabs = shootTab(c, 2, true, QSize(), QStringLiteral("tab-ranges-min-longest-%1.png").arg(c.lang), true,
                    QStringLiteral("page-systemranges-%1.png").arg(c.lang)) && tabs;
    tabs = shootTab(c, 3, true, QSize(1580, 960), QStringLiteral("tab-ranges-large-%1.png").arg(c.lang)) && tabs;
    tabs = shootTab(c, 2, true, QSize(1280, 800), QStringLiteral("tab-ranges-marked-%1.png").arg(c.lang),
                    true) && tabs;
    openSample(c, 0);
    tabs = shootTab(c, 0, false, QSize(1280, 800), QStringLiteral("tab-ranges-aging-%1.png").arg(c.lang)) && tabs;
    openSample(c, 1);
    tabs = shootTab(c, 1, false, QSize(1280, 800), QStringLiteral("tab-ranges-fleet-%1.png").arg(c.lang)) && tabs;

    bool ok = tabs && shootGearRatio(c, true, QStringLiteral("dialog-gearratio-%1.png").arg(c.lang));
    ok = shootGearRatio(c, false, QStringLiteral("dialog-gearratio-none-%1.png").arg(c.lang)) && ok;
    // The fleet sample is open at this point; the dialogs below read slots 0 and 3 of the ranges
    // sample.
    openSample(c, 2);
    ok = shootRangeDialog(c, 0, false, QStringLiteral("dialog-range-rated-%1.png").arg(c.lang)) && ok;
    ok = shootRangeDialog(c, 3, true, QStringLiteral("dialog-range-manual-%1.png").arg(c.lang)) && ok;
    return ok;
}
