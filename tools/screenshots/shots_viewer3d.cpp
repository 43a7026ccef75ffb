// The "3D-Last-Matrix" tab with the four matrices of the fleet sample, at the smallest and
// at a large window, once with a selected bar and once normalised on a logarithmic axis.
#include "shots.h"

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "viewer3d/graphmodifierui.h"
#include "viewer3d/loadmatrixviewercontrolsui.h"
#include "viewer3d/loadmatrixviewerui.h"

#include <QCheckBox>
#include <QComboBox>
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

} // namespace

bool shootViewer3D(const ShotContext &c)
{
    openSample(c, 1);
    c.ui->tabWidget()->setCurrentIndex(KelvaneUI::ViewerTab);
    auto *page = qobject_cast<LoadMatrixViewerUI *>(c.ui->page(KelvaneUI::ViewerTab));
    if (!page)
        return false;
    bool ok = true;
    resizeWindow(c, QSize());
    ok = saveWindowWithGraph(c, page, QStringLiteral("viewer3d-small-%1.png").arg(c.lang)) && ok;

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
