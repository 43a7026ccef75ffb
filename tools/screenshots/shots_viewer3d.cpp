// The "3D-Last-Matrix" tab with the four matrices of the fleet sample, at the smallest, the
// first and a large window, once with a selected bar, once normalised on a logarithmic axis
// and once from the corner. With ten slots (KELVANE_SHOT_SLOTS=10) instead: the matrices of
// the ten-slot fixture under titles of 50 characters, at the smallest and the first size.
#include "shots.h"

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "project/kelvane.h"
#include "viewer3d/graphmodifierui.h"
#include "viewer3d/loadmatrixviewercontrolsui.h"
#include "viewer3d/loadmatrixviewerui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QPainter>
#include <QtDataVisualization/QBarDataProxy>
#include <QTabWidget>
#include <cstdio>

namespace {

// A grab of the main window with the graph drawn in: the graph is a window of its own,
// which a widget grab leaves out.
bool saveWindowWithGraph(const ShotContext &c, LoadMatrixViewerUI *page, const QString &name)
{
    settle(400);
    QPixmap shot = c.window->grab();
    if (Q3DBars *graph = page->graph()) {
        QWidget *container = page->graphContainer();
        const qreal ratio = shot.devicePixelRatio();
        const QImage image = graph->renderToImage(4, container->size() * ratio);
        QPainter painter(&shot);
        painter.drawImage(QRectF(container->mapTo(c.window, QPoint(0, 0)), QSizeF(container->size())), image);
    }
    const QString path = c.out.filePath(name);
    if (!shot.save(path, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

QPoint tallestBar(QBar3DSeries *series)
{
    QPoint best = QBar3DSeries::invalidSelectionPosition();
    float value = -1.0f;
    const QBarDataProxy *proxy = series->dataProxy();
    for (int r = 0; r < proxy->rowCount(); ++r) {
        const QBarDataRow *row = proxy->rowAt(r);
        for (int c = 0; row && c < row->size(); ++c) {
            if (row->at(c).value() > value) {
                value = row->at(c).value();
                best = QPoint(r, c);
            }
        }
    }
    return best;
}

// Shows the tab and waits for its graph; `preparing` names a grab of the notice shown first.
LoadMatrixViewerUI *showViewerTab(const ShotContext &c, const QString &preparing = QString())
{
    c.ui->tabWidget()->setCurrentIndex(KelvaneUI::ViewerTab);
    auto *page = qobject_cast<LoadMatrixViewerUI *>(c.ui->page(KelvaneUI::ViewerTab));
    if (page && page->preparingNotice() && !preparing.isEmpty()) {
        QCoreApplication::sendPostedEvents();  // shown and laid out; the graph comes later
        saveGrab(c.window, c, preparing);
    }
    // The tab makes its graph once it has shown its notice.
    for (int i = 0; i < 100 && page && page->preparingNotice(); ++i)
        settle(100);
    settle(300);
    return page;
}

bool shootTenSlots(const ShotContext &c)
{
    QTemporaryDir dir;
    if (!openTenSlotProject(c, dir))
        return false;
    LoadMatrixViewerUI *page = showViewerTab(c);
    if (!page)
        return false;
    bool ok = true;
    resizeWindow(c, QSize());
    ok = saveWindowWithGraph(c, page, QStringLiteral("viewer3d-ten-small-%1.png").arg(c.lang)) && ok;
    resizeWindow(c, QSize(1280, 800));
    ok = saveWindowWithGraph(c, page, QStringLiteral("viewer3d-ten-first-%1.png").arg(c.lang)) && ok;
    return ok;
}

} // namespace

bool shootViewer3D(const ShotContext &c)
{
    if (Kelvane::loadMatrixCount() == 10)
        return shootTenSlots(c);
    openSample(c, 1);
    LoadMatrixViewerUI *page = showViewerTab(c, QStringLiteral("viewer3d-preparing-%1.png").arg(c.lang));
    if (!page)
        return false;
    bool ok = true;
    resizeWindow(c, QSize());
    ok = saveWindowWithGraph(c, page, QStringLiteral("viewer3d-small-%1.png").arg(c.lang)) && ok;
    resizeWindow(c, QSize(1280, 800));
    ok = saveWindowWithGraph(c, page, QStringLiteral("viewer3d-first-%1.png").arg(c.lang)) && ok;
    page->controls()->cornerViewButton()->click();
    settle(2000);
    ok = saveWindowWithGraph(c, page, QStringLiteral("viewer3d-corner-%1.png").arg(c.lang)) && ok;
    resizeWindow(c, QSize());
    ok = saveWindowWithGraph(c, page, QStringLiteral("viewer3d-corner-small-%1.png").arg(c.lang)) && ok;
    page->controls()->zoomBarButton()->click();  // no bar selected: back to the first view
    settle(2000);

    resizeWindow(c, QSize(1600, 1000));
    // Select the tallest bar of the third machine.
    if (GraphModifierUI *graph = page->graphView()) {
        if (QBar3DSeries *series = graph->series(2))
            series->setSelectedBar(tallestBar(series));
    }
    ok = saveWindowWithGraph(c, page, QStringLiteral("viewer3d-large-%1.png").arg(c.lang)) && ok;

    page->controls()->scalingBox()->setCurrentIndex(1);
    page->controls()->equalBox()->setChecked(true);
    ok = saveWindowWithGraph(c, page, QStringLiteral("viewer3d-normalised-%1.png").arg(c.lang)) && ok;
    page->controls()->equalBox()->setChecked(false);
    page->controls()->scalingBox()->setCurrentIndex(0);
    return ok;
}
