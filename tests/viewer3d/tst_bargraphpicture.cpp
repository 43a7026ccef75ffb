#include "loadmatrix/loadmatrixjson.h"
#include "opengltest.h"
#include "projectview/loadmatrixsettings.h"
#include "testfixtures.h"
#include "viewer3d/bargraphpicture.h"
#include "viewer3d/loadmatrixviewer.h"
#include "viewer3d/loadmatrixviewerui.h"
#include "common/utilities.h"
#include "widgets/viewexport.h"

#include <QMenu>
#include <QSvgRenderer>
#include <memory>

// The 3D view as a picture: rendered by the graph at its size, and as an SVG that holds it.
class TestBarGraphPicture : public QObject
{
    Q_OBJECT
private slots:
    void pictureOfTheGraph();
};

void TestBarGraphPicture::pictureOfTheGraph()
{
    LoadMatrixSettings settings(3);
    LoadMatrixViewer viewer(&settings, 3);
    settings.setTitle("North line", 0);
    settings.setTitle("Hidden line", 1);
    settings.setTitle("South line", 2);
    auto page = std::make_unique<LoadMatrixViewerUI>(&viewer);
    page->resize(800, 600);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    if (!page->graph())
        QSKIP("no OpenGL context on this display");
    for (size_t i = 0; i < 3; ++i)
        viewer.setLoadMatrix(QSharedPointer<LoadMatrixJson>::create(TestFixtures::loadMatrix(3, 4)), i);
    viewer.setLoadMatrixChecked(false, 1);

    const std::unique_ptr<PictureSource> picture = page->picture();
    QVERIFY(picture && picture->hasPicture());
    const QSize graph = page->graph()->size();
    // The graph at its size, the key below it.
    QCOMPARE(picture->pictureSize().width(), graph.width());
    QVERIFY(picture->pictureSize().height() > graph.height());
    const QImage image = picture->picture();
    QCOMPARE(image.size(), picture->pictureSize());
    // The graph draws more than one colour: background, walls, bars.
    QSet<QRgb> colours;
    for (int y = 0; y < graph.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY(colours.size() > 10);
    // The key: a swatch in the colour of each shown slot, none for the hidden one.
    QSet<QRgb> keyColours;
    for (int y = graph.height(); y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            keyColours.insert(image.pixel(x, y) | 0xFF000000u);
    }
    QVERIFY(keyColours.contains(slotColor(0).rgb()));
    QVERIFY(keyColours.contains(slotColor(2).rgb()));
    QVERIFY(!keyColours.contains(slotColor(1).rgb()));

    // The SVG holds the graph as an image and the key as text.
    const QByteArray svg = ViewExport::svgData(*picture, "3D");
    QVERIFY(QSvgRenderer(svg).isValid());
    QVERIFY(svg.contains("<image"));
    QVERIFY(svg.contains("North line"));
    QVERIFY(svg.contains("South line"));
    QVERIFY(!svg.contains("Hidden line"));

    // Long titles of many slots go into lines of their own, each within the picture.
    const QString longTitle = QString(50, QChar('W'));
    BarGraphPicture many(page->graph(), QList<BarGraphKeyEntry>(10, BarGraphKeyEntry{Qt::red, longTitle}));
    const QList<QRectF> rects = many.keyRects(graph.width());
    QCOMPARE(rects.size(), 10);
    for (const QRectF &rect : rects)
        QVERIFY(rect.left() >= 0 && rect.right() <= graph.width());
    QVERIFY(rects.last().top() > rects.first().top());
    QCOMPARE(many.pictureSize().height(), graph.height() + many.keyHeight(graph.width()));

    // A right click without moving opens the export menu.
    page->showExportMenu(page->mapToGlobal(QPoint(100, 100)));
    QMenu *menu = page->findChild<QMenu *>();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 3);
    menu->close();
    page.reset();  // the view before its model
}

KELVANE_OPENGL_TEST_MAIN(TestBarGraphPicture)
#include "tst_bargraphpicture.moc"
