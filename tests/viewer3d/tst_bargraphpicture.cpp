#include "loadmatrix/loadmatrixjson.h"
#include "opengltest.h"
#include "projectview/loadmatrixsettings.h"
#include "testfixtures.h"
#include "viewer3d/bargraphpicture.h"
#include "viewer3d/loadmatrixviewer.h"
#include "viewer3d/loadmatrixviewerui.h"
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
    LoadMatrixSettings settings(2);
    LoadMatrixViewer viewer(&settings, 2);
    auto page = std::make_unique<LoadMatrixViewerUI>(&viewer);
    page->resize(800, 600);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    if (!page->graph())
        QSKIP("no OpenGL context on this display");
    viewer.setLoadMatrix(QSharedPointer<LoadMatrixJson>::create(TestFixtures::loadMatrix(3, 4)), 0);

    const std::unique_ptr<PictureSource> picture = page->picture();
    QVERIFY(picture && picture->hasPicture());
    QCOMPARE(picture->pictureSize(), page->graph()->size());
    const QImage image = picture->picture();
    QCOMPARE(image.size(), page->graph()->size());
    // The graph draws more than one colour: background, walls, bars.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY(colours.size() > 10);

    const QByteArray svg = ViewExport::svgData(*picture, "3D");
    QVERIFY(QSvgRenderer(svg).isValid());
    QVERIFY(svg.contains("<image"));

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
