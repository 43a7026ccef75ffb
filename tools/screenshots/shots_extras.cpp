// What Kelvane computes beyond the views and how pictures leave it: the figures on the
// project page and on the system ranges tab, the context menu of a heat map and the
// Last-Matrix menu.
#include "shots.h"

#include "app/kelvaneui.h"
#include "app/loadmatrixmenuui.h"
#include "app/mainwindow.h"
#include "heatmap/heatmapview.h"
#include "project/kelvane.h"
#include "projectview/loadmatrixfiguresui.h"
#include "projectview/titledescriptionui.h"
#include "projectview/vantorinformation.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixlimitsui.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTabWidget>
#include <cstdio>

namespace {

// The window with an open popup drawn where it is on the screen.
bool saveWindowWithPopup(const ShotContext &c, QMenu *menu, const QString &name)
{
    QPixmap picture = c.window->grab();
    QPainter painter(&picture);
    painter.drawPixmap(c.window->mapFromGlobal(menu->mapToGlobal(QPoint())), menu->grab());
    painter.end();
    const QString path = c.out.filePath(name);
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool shootProjectFigures(const ShotContext &c)
{
    c.ui->tabWidget()->setCurrentIndex(KelvaneUI::ProjectTab);
    resizeWindow(c, QSize());
    bool ok = saveGrab(c.window, c, QStringLiteral("figures-project-min-%1.png").arg(c.lang));
    auto *page = qobject_cast<TitleDescriptionUI *>(c.ui->page(KelvaneUI::ProjectTab));
    if (!page || !page->figures(0))
        return false;
    resizeWindow(c, QSize(1280, 860));
    // One slot's column: its information panel with the figures below.
    QWidget *column = page->figures(0)->parentWidget();
    const QRect panel = page->information(0)->geometry().united(page->figures(0)->geometry()).adjusted(-4, -24, 4, 4);
    const QPixmap grab = column->grab(panel);
    const QString path = c.out.filePath(QStringLiteral("figures-panel-%1.png").arg(c.lang));
    ok = grab.save(path, "PNG") && ok;
    std::printf("%s\n", qPrintable(path));
    return ok;
}

bool shootRangeFigures(const ShotContext &c)
{
    c.ui->tabWidget()->setCurrentIndex(KelvaneUI::LimitsTab);
    LoadMatrixLimits *model = c.controller->loadMatrixLimits();
    auto *page = qobject_cast<LoadMatrixLimitsUI *>(c.ui->page(KelvaneUI::LimitsTab));
    if (!model || !page)
        return false;
    model->setLmSelectorIndex(2);
    page->updateLmSelector();
    resizeWindow(c, QSize(1280, 800));
    bool ok = saveGrab(c.window, c, QStringLiteral("figures-ranges-%1.png").arg(c.lang));
    resizeWindow(c, QSize());
    ok = saveGrab(c.window, c, QStringLiteral("figures-ranges-min-%1.png").arg(c.lang)) && ok;

    // The context menu of the heat map, opened over a cell.
    resizeWindow(c, QSize(1280, 860));
    HeatMapView *view = page->heatMapView(2);
    const QPoint at(view->width() / 3, view->height() / 3);
    emit view->customContextMenuRequested(at);
    settle();
    QMenu *menu = view->findChild<QMenu *>();
    ok = menu && saveWindowWithPopup(c, menu, QStringLiteral("menu-heatmap-%1.png").arg(c.lang)) && ok;
    if (menu)
        menu->close();
    settle(50);

    // The Last-Matrix menu of the menu bar.
    ok = grabMenu(c, c.ui->loadMatrixMenu()->menu(), QStringLiteral("menu-loadmatrix-%1.png").arg(c.lang)) && ok;
    model->setLmSelectorIndex(0);
    page->updateLmSelector();
    c.controller->updateModifiedState();
    return ok;
}

} // namespace

bool shootExtras(const ShotContext &c)
{
    openSample(c, 2);
    bool ok = shootProjectFigures(c);
    ok = shootRangeFigures(c) && ok;
    return ok;
}
