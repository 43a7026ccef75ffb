// The comparison tab with three load matrices: one pair with marked cells and a
// description, at the smallest and at a large window, the tool tip of a cell, and the tab's
// picture for its help page.
#include "shots.h"

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "widgets/comparisonselectionview.h"
#include "comparison/loadmatrixcomparison.h"
#include "comparison/loadmatrixcomparisonui.h"
#include "heatmap/heatmapcelldecimals.h"
#include "heatmap/heatmapcomparison.h"
#include "heatmap/heatmapcomparisonui.h"
#include "heatmap/heatmapview.h"
#include "project/kelvane.h"
#include "project/saveloader.h"
#include "widgets/elidedcombobox.h"
#include "widgets/limitedtextedit.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

const char *const kDescriptions[] = {
    "Maschine 3 fährt das schnelle Profil häufiger: mehr Zeit bei hohen Drehzahlen und beim Beschleunigen.",
    "Machine 3 runs the fast profile more often: more time at high speeds and while accelerating.",
    "La machine 3 utilise plus souvent le profil rapide : plus de temps à vitesse élevée et en accélération.",
};

// The fleet sample with its first three machines, as a project file of its own.
QString writeThreeSlotProject(const ShotContext &c)
{
    SaveLoader reader;
    QJsonObject project = reader.readSampleProject(
        QStringLiteral(":/ressources/Samples/%1/Sample fleet comparison.kvn").arg(c.lang));
    for (const char *key : {"m_pLmJson", "m_pLmJsonSettings"}) {
        QJsonArray entries = project.value(QLatin1String(key)).toArray();
        while (entries.size() > 3)
            entries.removeLast();
        project.insert(QLatin1String(key), entries);
    }
    QJsonObject settings = project.value(QStringLiteral("m_pLMSettings")).toObject();
    for (const char *key : {"m_LMTitle", "m_LMDescription"}) {
        QJsonArray texts = settings.value(QLatin1String(key)).toArray();
        for (qsizetype i = 3; i < texts.size(); ++i)
            texts[i] = QString();
        settings.insert(QLatin1String(key), texts);
    }
    project.insert(QStringLiteral("m_pLMSettings"), settings);
    const QString path = c.out.filePath(QStringLiteral("comparison-three-slots-%1.kvn").arg(c.lang));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(qCompress(QJsonDocument(project).toJson(QJsonDocument::Compact), 6));
    return path;
}

// Marks the cells with the largest differences of the selected pair; the first of them.
std::pair<int, int> markLargestDifferences(LoadMatrixComparison *model, int count)
{
    HeatMapComparison *pair = model->heatMap(model->selector1Index(), model->selector2Index());
    if (!pair)
        return {0, 0};
    pair->update();
    QList<std::pair<double, std::pair<int, int>>> cells;
    for (int t = 0; t < pair->torqueCount(); ++t) {
        for (int n = 0; n < pair->speedCount(); ++n)
            cells.append({std::fabs(pair->difference(t, n)), {t, n}});
    }
    std::sort(cells.begin(), cells.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int k = 0; k < count && k < cells.size(); ++k)
        model->handleCellClick(size_t(cells[k].second.first), size_t(cells[k].second.second), pair);
    return cells.isEmpty() ? std::make_pair(0, 0) : cells.first().second;
}

// Shows the comparison tab with the pair (first, second) and marks the cells of its largest
// differences; the page (none when the tab is missing) and the first of those cells.
std::pair<LoadMatrixComparisonUI *, std::pair<int, int>> showMarkedPair(const ShotContext &c, int first, int second)
{
    LoadMatrixComparison *model = c.controller->loadMatrixComparison();
    auto *page = qobject_cast<LoadMatrixComparisonUI *>(c.ui->page(KelvaneUI::ComparisonTab));
    if (!model || !page)
        return {nullptr, {0, 0}};
    c.ui->tabWidget()->setCurrentIndex(KelvaneUI::ComparisonTab);
    page->selector1()->setCurrentIndex(first);
    page->selector2()->setCurrentIndex(second);
    settle();
    return {page, markLargestDifferences(model, 4)};
}

} // namespace

// The ten-slot fixture under titles of 50 characters: the first and the last machine, the
// cells of the largest differences marked, at the smallest and the first window size.
bool shootTenSlotComparison(const ShotContext &c)
{
    QTemporaryDir dir;
    if (!openTenSlotProject(c, dir))
        return false;
    LoadMatrixComparisonUI *page = showMarkedPair(c, 0, 9).first;
    if (!page)
        return false;
    resizeWindow(c, QSize());
    bool ok = saveGrab(c.window, c, QStringLiteral("comparison-ten-small-%1.png").arg(c.lang));
    resizeWindow(c, QSize(1280, 800));
    ok = saveGrab(c.window, c, QStringLiteral("comparison-ten-first-%1.png").arg(c.lang)) && ok;
    c.controller->loadMatrixComparison()->resetMarked();
    page->selector2()->setCurrentIndex(1);
    c.ui->tabWidget()->setCurrentIndex(KelvaneUI::ProjectTab);
    c.controller->updateModifiedState();
    return ok;
}

bool shootComparison(const ShotContext &c)
{
    if (Kelvane::loadMatrixCount() == 10)
        return shootTenSlotComparison(c);
    const QString path = writeThreeSlotProject(c);
    if (path.isEmpty())
        return false;
    c.controller->openProject(path);
    settle();
    const auto [page, cell] = showMarkedPair(c, 0, 2);
    LoadMatrixComparison *model = c.controller->loadMatrixComparison();
    if (!page)
        return false;
    const int lang = c.lang == QLatin1String("de") ? 0 : (c.lang == QLatin1String("en") ? 1 : 2);
    page->descriptionEdit(0, 2)->setPlainText(QString::fromUtf8(kDescriptions[lang]));

    bool ok = true;
    resizeWindow(c, QSize());
    ok = saveGrab(c.window, c, QStringLiteral("comparison-small-%1.png").arg(c.lang)) && ok;
    ok = savePagePicture(c.ui->tabWidget(), c, QStringLiteral("page-comparison-%1.png").arg(c.lang)) && ok;
    resizeWindow(c, QSize(1280, 800));
    ok = saveGrab(c.window, c, QStringLiteral("comparison-first-%1.png").arg(c.lang)) && ok;
    // The shares of the fleet differ by less than a point: the same with one decimal.
    HeatMapCellDecimals::instance().setDecimals(1);
    settle();
    ok = saveGrab(c.window, c, QStringLiteral("comparison-first-decimal-%1.png").arg(c.lang)) && ok;
    HeatMapCellDecimals::instance().setDecimals(0);
    resizeWindow(c, QSize(1600, 1000));
    ok = saveGrab(c.window, c, QStringLiteral("comparison-large-%1.png").arg(c.lang)) && ok;

    // The tool tip of a cell.
    HeatMapView *view = page->heatMapView(0, 2);
    HeatMapComparisonUI *item = page->heatMapItem(0, 2);
    if (view && item) {
        const QPointF centre = item->cellRect(cell.first, cell.second).center();
        QToolTip::showText(view->viewport()->mapToGlobal(view->mapFromScene(centre)), item->toolTipAt(centre),
                           view->viewport());
        settle(300);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->inherits("QTipLabel") && w->isVisible())
                ok = saveGrab(w, c, QStringLiteral("comparison-tooltip-%1.png").arg(c.lang)) && ok;
        }
        QToolTip::hideText();
    }
    // Back to the project as it was opened, so the next one opens without asking to save.
    model->resetMarked();
    page->descriptionEdit(0, 2)->clear();
    page->selector2()->setCurrentIndex(1);
    c.ui->tabWidget()->setCurrentIndex(KelvaneUI::ProjectTab);
    QFile::remove(path);

    // Larger differences: two axes of the system ranges sample, at the first window size.
    openSample(c, 2);
    LoadMatrixComparisonUI *ranges = showMarkedPair(c, 0, 2).first;
    if (!ranges)
        return false;
    resizeWindow(c, QSize(1280, 800));
    ok = saveGrab(c.window, c, QStringLiteral("comparison-ranges-first-%1.png").arg(c.lang)) && ok;
    resizeWindow(c, QSize());
    ok = saveGrab(c.window, c, QStringLiteral("comparison-ranges-small-%1.png").arg(c.lang)) && ok;
    c.controller->loadMatrixComparison()->resetMarked();  // the sample's own model
    ranges->selector2()->setCurrentIndex(1);
    c.ui->tabWidget()->setCurrentIndex(KelvaneUI::ProjectTab);
    c.controller->updateModifiedState();
    return ok;
}
