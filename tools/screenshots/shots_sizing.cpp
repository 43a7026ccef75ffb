// The sizing check: the tab with each axis of the system ranges sample at the first window
// size (and one at the smallest), the sizing panel alone, the window of what would fit and
// the margins dialog.
#include "shots.h"

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "project/kelvane.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixlimitsui.h"
#include "systemranges/loadmatrixsizing.h"
#include "systemranges/sizingcandidatesui.h"
#include "systemranges/sizingmarginsui.h"
#include "systemranges/sizingpanelui.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>

namespace {

// The four axes of the sample: inside, at the limit, torque too high, speed too high.
const char *const kAxes[] = {"inside", "limit", "torque", "speed"};

LoadMatrixLimitsUI *showSlot(const ShotContext &c, size_t slot, const QSize &size)
{
    c.ui->tabWidget()->setCurrentIndex(KelvaneUI::LimitsTab);
    auto *page = qobject_cast<LoadMatrixLimitsUI *>(c.ui->page(KelvaneUI::LimitsTab));
    if (!page)
        return nullptr;
    c.controller->loadMatrixLimits()->setLmSelectorIndex(slot);
    page->updateLmSelector();
    resizeWindow(c, size);
    settle(300);
    return page;
}

bool shootCandidates(const ShotContext &c, LoadMatrixLimitsUI *page, size_t slot, const QString &name)
{
    page->showCandidates(slot);
    settle(300);
    SizingCandidatesUI *window = page->candidatesWindow();
    const bool ok = window && saveGrab(window, c, name);
    if (window)
        window->hide();
    return ok;
}

bool shootMargins(const ShotContext &c, const QString &name)
{
    const SizingMargins &margins = c.controller->loadMatrixLimits()->sizing()->margins();
    SizingMarginsUI dialog(margins.tight(), margins.oversized(), c.window);
    dialog.show();
    settle();
    const bool ok = saveGrab(&dialog, c, name);
    dialog.hide();
    return ok;
}

} // namespace

bool shootSizing(const ShotContext &c)
{
    openSample(c, 2);
    bool ok = true;
    for (size_t slot = 0; slot < 4; ++slot) {
        LoadMatrixLimitsUI *page = showSlot(c, slot, QSize(1280, 800));
        ok = page && saveGrab(c.window, c, QStringLiteral("sizing-%1-%2.png").arg(kAxes[slot], c.lang)) && ok;
        ok = page && saveGrab(page->sizingPanel(slot), c,
                              QStringLiteral("sizing-panel-%1-%2.png").arg(kAxes[slot], c.lang)) && ok;
    }
    // A click on the verdict beside the range switches brings the panel into view.
    LoadMatrixLimitsUI *page = showSlot(c, 2, QSize(1280, 800));
    if (page) {
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), page->sizingSummary()->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(page->sizingSummary(), &click);
        settle(300);
    }
    ok = page && saveGrab(c.window, c, QStringLiteral("sizing-scrolled-torque-%1.png").arg(c.lang)) && ok;
    page = showSlot(c, 2, QSize());
    ok = page && saveGrab(c.window, c, QStringLiteral("sizing-min-torque-%1.png").arg(c.lang)) && ok;
    page = showSlot(c, 2, QSize(1280, 800));
    ok = page && shootCandidates(c, page, 2, QStringLiteral("sizing-candidates-torque-%1.png").arg(c.lang)) && ok;
    ok = page && shootCandidates(c, page, 0, QStringLiteral("sizing-candidates-inside-%1.png").arg(c.lang)) && ok;
    ok = shootMargins(c, QStringLiteral("dialog-sizing-margins-%1.png").arg(c.lang)) && ok;
    // The longest verdict at the smallest size: "Inside" is oversized above a margin of 40 %.
    LoadMatrixSizing *sizing = c.controller->loadMatrixLimits()->sizing();
    sizing->setMargins(0.9, 0.4);
    page = showSlot(c, 0, QSize());
    ok = page && saveGrab(c.window, c, QStringLiteral("sizing-min-oversized-%1.png").arg(c.lang)) && ok;
    sizing->setMargins(SizingMargins::kDefaultTight, SizingMargins::kDefaultOversized);
    showSlot(c, 0, QSize(1280, 800));
    c.controller->updateModifiedState();
    return ok;
}
