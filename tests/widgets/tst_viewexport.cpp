/*
 * Renders a heat map view and two selection tables to PNG, SVG, CSV, clipboard and files, and
 * checks the results. The expected cell positions come from the live view, so exported pixels and
 * rectangles are compared in view coordinates. File names and button presses are queued in a
 * ScriptedPrompt before each save, and the requests and messages it records are checked
 * afterwards. The tests share one temporary folder, where each works with names of its own, and
 * the settings are cleared before each test.
 */
#include "widgets/singlevalueselectionview.h"
#include "heatmap/heatmaplimit.h"
#include "heatmap/heatmaplimitui.h"
#include "heatmap/heatmapview.h"
#include "loadmatrix/loadmatrixjson.h"
#include "scriptedprompt.h"
#include "testfixtures.h"
#include "widgets/exportmenuui.h"
#include "widgets/comparisonselectionview.h"
#include "widgets/graphicsviewpicture.h"
#include "widgets/viewexport.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QMenu>
#include <QSettings>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

using Matrix = QSharedPointer<LoadMatrixJson>;

namespace {

// The two counts differ, so code that swaps the torque and speed index would not address the same
// set of cells.
constexpr int kTorque = 4;
constexpr int kSpeed = 3;

// A heat map of 4 × 3 cells that all hold time, ranges off, in a view of its own.
struct HeatMap
{
    HeatMap()
        : map(Matrix::create(TestFixtures::loadMatrix(kTorque, kSpeed)), Qt::blue)
        , view(new QGraphicsScene(&map))
    {
        // The scene is a child of the map, and a QGraphicsView does not own its scene. The map
        // must therefore be declared before the view: the view then goes first, and the scene
        // follows with its parent.
        item = new HeatMapLimitUI(&map);
        view.scene()->addItem(item);
        view.resize(640, 420);
        // The event is handed straight to the item, without the event loop, so the item has dealt
        // with the size before the view is shown or a test asks for a cell.
        QResizeEvent resize(view.size(), view.size());
        item->resize(&resize);
        view.show();
    }
    // A cell's rectangle in view coordinates.
    QRectF cellInView(int t, int n) const
    {
        // The view maps to whole-pixel points, so the rectangle is rounded to integer coordinates.
        // Comparisons with it need some tolerance or a point well inside the cell.
        return view.mapFromScene(item->mapToScene(item->cellRect(t, n))).boundingRect();
    }

    HeatMapLimit map;
    HeatMapView view;
    HeatMapLimitUI *item = nullptr;
};

struct SvgRect
{
    QRectF rect;
    QString fill;
};

// Collects the rect elements with the fill of the group around them. Each g pushes its own fill,
// or repeats the inherited one, and its end tag pops it: a rect in a plain g inside a g with fill
// "#ff0000" is reported as "#ff0000". A fill on the rect itself and any transform are not read.
QList<SvgRect> svgRects(const QByteArray &svg)
{
    QList<SvgRect> rects;
    QXmlStreamReader xml(svg);
    // The bottom entry stands for "no group yet", so last() is valid even for a rect outside every
    // g. The reader stops at mismatched tags, so the pops never outnumber the pushes.
    QStringList fills{"none"};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g")) {
            const QString fill = xml.attributes().value("fill").toString();
            fills.append(fill.isEmpty() ? fills.last() : fill);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            fills.removeLast();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("rect")) {
            const auto a = xml.attributes();
            rects.append({QRectF(a.value("x").toDouble(), a.value("y").toDouble(), a.value("width").toDouble(),
                                 a.value("height").toDouble()),
                          fills.last()});
        }
    }
    return rects;
}

// Returns the first action whose text matches exactly, the "…" included, or nullptr when there is
// none.
QAction *actionNamed(QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class TestViewExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before each test function. A folder remembered by an earlier save would otherwise
    // decide where the next dialog starts.
    void init() { QSettings("Norvik", "Kelvane").clear(); }
    void pngHasTheViewsSizeAndTheCells();
    void svgHoldsOneRectanglePerCell();
    void copyToTheClipboard();
    void emptyViewHasNoPicture();
    void saveDialogFollowsTheStorageRules();
    void unwritableFileIsReported();
    void tableCsvInTheShownOrder();
    void menuEntries();

private:
    QTemporaryDir m_dir;
};

// A failure here makes Qt Test skip the test functions, which could not write their files without
// the folder.
void TestViewExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestViewExport::pngHasTheViewsSizeAndTheCells()
{
    HeatMap h;
    const GraphicsViewPicture picture(&h.view);
    QVERIFY(picture.hasPicture());
    QImage png;
    QVERIFY(png.loadFromData(ViewExport::pngData(picture), "PNG"));
    QCOMPARE(png.size(), h.view.viewport()->size());
    for (int t = 0; t < kTorque; ++t) {
        for (int n = 0; n < kSpeed; ++n) {
            // A point of the cell away from its centre, where the value is written.
            const QRectF cell = h.cellInView(t, n);
            // One fifth in from the top left corner: in a cell of 100 × 60 pixels that is the
            // point 20 right and 12 down.
            const QPoint p = (cell.topLeft() + QPointF(cell.width() * 0.2, cell.height() * 0.2)).toPoint();
            QVERIFY2(png.pixelColor(p) != QColor(Qt::white), qPrintable(QString("cell %1 %2").arg(t).arg(n)));
        }
    }
    QCOMPARE(png.pixelColor(1, 1), QColor(Qt::white));  // outside the item
}

void TestViewExport::svgHoldsOneRectanglePerCell()
{
    HeatMap h;
    const QByteArray svg = ViewExport::svgData(GraphicsViewPicture(&h.view), "Achse");
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    // One SVG unit equals one view pixel, which is what lets the rectangles below be compared with
    // cellInView() without scaling.
    QCOMPARE(renderer.viewBox().size(), h.view.viewport()->size());
    QVERIFY(svg.contains("<title>Achse</title>"));

    const QRectF first = h.cellInView(0, 0);
    QList<QRectF> cells;
    for (const SvgRect &r : svgRects(svg)) {
        // Cells fill whole device pixels, so they may be up to two pixels smaller.
        if (r.fill != "none" && std::abs(r.rect.width() - first.width()) <= 2.5
            && std::abs(r.rect.height() - first.height()) <= 2.5)
            cells.append(r.rect);
    }
    // Twelve cell-sized rectangles, and below each of the twelve cell centres lies in exactly one
    // of them. Together this rules out a missing cell as well as one drawn twice.
    QCOMPARE(cells.size(), kTorque * kSpeed);
    for (int t = 0; t < kTorque; ++t) {
        for (int n = 0; n < kSpeed; ++n) {
            const QPointF centre = h.cellInView(t, n).center();
            QCOMPARE(std::count_if(cells.begin(), cells.end(), [&](const QRectF &r) { return r.contains(centre); }), 1);
        }
    }
}

void TestViewExport::copyToTheClipboard()
{
    HeatMap h;
    QVERIFY(ViewExport::copyPicture(GraphicsViewPicture(&h.view)));
    QCOMPARE(QGuiApplication::clipboard()->image().size(), h.view.viewport()->size());
}

void TestViewExport::emptyViewHasNoPicture()
{
    HeatMapView view(new QGraphicsScene);
    // This scene has no parent and the view does not own it, so the pointer takes care of deleting
    // it.
    std::unique_ptr<QGraphicsScene> scene(view.scene());
    view.resize(300, 200);
    const GraphicsViewPicture picture(&view);
    QVERIFY(!picture.hasPicture());
    QVERIFY(ViewExport::pngData(picture).isEmpty());
    QVERIFY(ViewExport::svgData(picture, "x").isEmpty());
    ScriptedPrompt prompt;
    QVERIFY(!ViewExport::savePicture(picture, ViewExport::Png, "x"));
    QVERIFY(prompt.saveRequests.isEmpty());  // nothing to save: no dialog
}

void TestViewExport::saveDialogFollowsTheStorageRules()
{
    HeatMap h;
    const GraphicsViewPicture picture(&h.view);
    ScriptedPrompt prompt;
    QDir(m_dir.path()).mkdir("pictures");
    const QString folder = m_dir.filePath("pictures");

    // A name typed without extension gets it; the folder is remembered.
    prompt.files.enqueue(folder + "/Achse 1");
    QVERIFY(ViewExport::savePicture(picture, ViewExport::Svg, "Achse: 1/2"));
    QCOMPARE(prompt.saveRequests.size(), 1);
    // This reference points into the list of requests. It is used only before the next save, which
    // appends to the list and may move its elements.
    const UserPrompt::FileRequest &first = prompt.saveRequests.first();
    QCOMPARE(first.defaultSuffix, QString("svg"));
    QVERIFY(first.filter.startsWith("SVG-Grafik (*.svg)"));
    // The suggested name "Achse: 1/2" becomes "Achse_ 1_2": the colon and the slash each turn into
    // an underscore, the space stays.
    QVERIFY2(first.folder.endsWith("/Achse_ 1_2.svg"), qPrintable(first.folder));  // a name a file may have
    QVERIFY(QSvgRenderer(folder + "/Achse 1.svg").isValid());
    QCOMPARE(QSettings("Norvik", "Kelvane").value(ViewExport::kFolderKey).toString(), folder);

    // The next dialog starts there; once the folder is gone, somewhere that exists.
    prompt.files.enqueue(QString());
    // The save returns false, but its request is recorded all the same and tells where the dialog
    // would have opened.
    QVERIFY(!ViewExport::savePicture(picture, ViewExport::Png, "Achse"));
    QCOMPARE(prompt.saveRequests.last().folder, folder + "/Achse.png");
    QVERIFY(QDir(folder).removeRecursively());
    prompt.files.enqueue(QString());
    ViewExport::savePicture(picture, ViewExport::Png, "Achse");
    // The recorded path ends in the suggested file name, so absolutePath() cuts that off and
    // leaves the folder.
    const QString fallback = QFileInfo(prompt.saveRequests.last().folder).absolutePath();
    QVERIFY(QFileInfo(fallback).isDir());
    QVERIFY(fallback != folder);
}

void TestViewExport::unwritableFileIsReported()
{
    HeatMap h;
    ScriptedPrompt prompt;
    const GraphicsViewPicture picture(&h.view);
    // A folder that is gone, and a name taken by a folder.
    const QString missing = m_dir.filePath("gone/picture.png");
    // Both paths already end in ".png", so the message must name them exactly as they were
    // entered.
    const QString folder = m_dir.filePath("taken.png");
    QVERIFY(QDir(m_dir.path()).mkdir("taken.png"));
    for (const QString &path : {missing, folder}) {
        prompt.files.enqueue(path);
        prompt.buttons.enqueue(UserPrompt::Ok);
        QVERIFY(!ViewExport::savePicture(picture, ViewExport::Png, "x"));
        QCOMPARE(prompt.messages.last().icon, UserPrompt::Icon::Warning);
        QCOMPARE(prompt.messages.last().text,
                 QString("Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(path)));
    }
    QCOMPARE(prompt.messages.size(), 2);
    // A failed save leaves nothing behind: it does not create the missing folder, nor does it
    // replace the folder that holds the name.
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(QFileInfo(folder).isDir());
}

void TestViewExport::tableCsvInTheShownOrder()
{
    SingleValueSelectionView table;
    // The first two arguments are the keys that do not appear in the CSV. The values 5.5, 3600, 60
    // and 91187.25 are added unsorted, so the descending order expected below can only come from
    // the sorted view.
    table.addRow(0, 1, 10.0, 100.0, 5.5, "s");
    table.addRow(2, 0, -10.04, 50.0, 3600.0, "s");
    table.addRow(1, 1, 0.0, 100.0, 60.0, "s");
    table.addRow(3, 3, qInf(), 1e300, 91187.25, "s");  // damaged numbers: empty fields
    table.tableView()->sortByColumn(SingleValueSelectionView::ValueColumn, Qt::DescendingOrder);
    const QStringList lines = ViewExport::tableCsv(*table.tableView()).split('\n', Qt::SkipEmptyParts);
    // The key columns stay hidden; plain numbers with "." decimals in the shown order, the
    // units in the header, times in seconds.
    QCOMPARE(lines, (QStringList{"Drehmoment [Nm],Drehzahl [min⁻¹],Zeit [s]", ",,91187.25", "-10.0,50.0,3600",
                                 "0.0,100.0,60", "10.0,100.0,5.5"}));

    ComparisonSelectionView shares;
    // The comma in the first title forces quotes around that header field. Shares are written with
    // three decimals, so 12.34567 becomes 12.346, while torque and speed have one.
    shares.setTitles("Linie 1, alt", "B");
    shares.addRow(0, 0, 2.5, -300.0, 12.34567, 0.0);
    QCOMPARE(ViewExport::tableCsv(*shares.tableView()).split('\n', Qt::SkipEmptyParts),
             (QStringList{"Drehmoment [Nm],Drehzahl [min⁻¹],\"Linie 1, alt [%]\",B [%]", "2.5,-300.0,12.346,0.000"}));

    ScriptedPrompt prompt;
    prompt.files.enqueue(m_dir.filePath("marks"));
    QVERIFY(ViewExport::saveTable(*table.tableView(), "Achse"));
    QCOMPARE(prompt.saveRequests.first().defaultSuffix, QString("csv"));
    QFile file(m_dir.filePath("marks.csv"));
    // Opened without QIODevice::Text, so line ends altered while writing would show up in the
    // comparison.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), ViewExport::tableCsv(*table.tableView()));
}

void TestViewExport::menuEntries()
{
    HeatMap h;
    SingleValueSelectionView table;
    QMenu menu;
    bool shown = true;
    ExportMenuUI::addPictureActions(
        &menu, [&]() -> std::unique_ptr<PictureSource> {
            return shown ? std::make_unique<GraphicsViewPicture>(&h.view) : nullptr;
        },
        [] { return QString("Achse"); });
    ExportMenuUI::addTableActions(&menu, [&] { return table.tableView(); }, [] { return QString("Achse"); });
    // Three picture entries (copy, SVG, PNG) and one for the table.
    QCOMPARE(menu.actions().size(), 4);
    QVERIFY(actionNamed(menu, "Bild kopieren")->isEnabled());
    QVERIFY(actionNamed(menu, "Als SVG-Grafik speichern…")->isEnabled());
    QVERIFY(!actionNamed(menu, "Tabelle als CSV-Datei speichern…")->isEnabled());  // no rows

    // Emptied first, so an image left there by an earlier test cannot pass for the one copied
    // here.
    QGuiApplication::clipboard()->clear();
    actionNamed(menu, "Bild kopieren")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), h.view.viewport()->size());
    ScriptedPrompt prompt;
    prompt.files.enqueue(m_dir.filePath("menu.png"));
    actionNamed(menu, "Als PNG-Bild speichern…")->trigger();
    QVERIFY(QFileInfo(m_dir.filePath("menu.png")).size() > 0);

    QMenu empty;
    shown = false;
    ExportMenuUI::addPictureActions(
        &empty, [&]() -> std::unique_ptr<PictureSource> { return nullptr; }, [] { return QString(); });
    for (QAction *action : empty.actions())
        QVERIFY(!action->isEnabled());
}

// Supplies main() with an application object. The .moc file has to be included because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestViewExport)
#include "tst_viewexport.moc"
