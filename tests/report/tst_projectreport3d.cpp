/*
 * Checks that the written report carries the 3D graph as a picture, whether or not the viewer's
 * tab has been opened. The data row picks the case, the test loads two machines into a visible
 * window, and the report gets a callback through which it can ask that window for its picture. The
 * PDF is then read back for its images and text.
 */
#include "app/kelvaneui.h"
#include "fleetfixture.h"
#include "pdfsupport.h"
#include "project/kelvane.h"
#include "report/projectreportui.h"
#include "../app/shellwindow.h"
#include "opengltest.h"
#include "viewer3d/openglsupport.h"

#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// The 3D view in the report, where OpenGL is there: the graph as shown when its tab was
// built, else one drawn for the report.
class TestProjectReport3D : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void viewerInTheReport_data();
    void viewerInTheReport();

private:
    QTemporaryDir m_dir;
};

void TestProjectReport3D::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(PdfSupport::available(), "pdftotext, pdfinfo and pdfimages (poppler-utils) are needed");
}

void TestProjectReport3D::viewerInTheReport_data()
{
    QTest::addColumn<bool>("tabShown");
    QTest::newRow("tab built and shown") << true;
    QTest::newRow("tab never built") << false;
}

void TestProjectReport3D::viewerInTheReport()
{
    QFETCH(bool, tabShown);
    if (!isOpenGLAvailable())
        QSKIP("no OpenGL context on this display");
    ShellWindow w;
    w.window->resize(1200, 800);
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    w.controller->fromJson(FleetFixture::project(FleetFixture::machines({100, 110})));
    if (tabShown) {
        // Opening the tab is what makes a picture available; qWait() keeps the event loop running
        // meanwhile.
        w.ui->tabWidget()->setCurrentIndex(KelvaneUI::ViewerTab);
        QTest::qWait(200);
    }
    const QImage shown = w.ui->shownViewerPicture();
    // Without the tab the window has no picture, so the report cannot take one from there.
    QCOMPARE(shown.isNull(), !tabShown);
    if (tabShown)
        QCOMPARE(shown.pixel(0, 0), qRgb(255, 255, 255));

    const QString path = m_dir.filePath(tabShown ? "shown.pdf" : "drawn.pdf");
    ProjectReportUI report(*w.controller, [&w] { return w.ui->shownViewerPicture(); });
    QString note;
    // Both rows must yield an image and leave the note empty, even where the callback returns a
    // null picture.
    QVERIFY(!report.viewerImage(&note).isNull());
    QVERIFY(note.isEmpty());
    QVERIFY(report.write(path, nullptr));
    QCOMPARE(PdfSupport::images(path), 1);
    const QString text = PdfSupport::text(path);
    QVERIFY(text.contains("3D-Last-Matrix"));
    QVERIFY(!text.contains("Die 3D-Ansicht fehlt"));
}

KELVANE_OPENGL_TEST_MAIN(TestProjectReport3D)
#include "tst_projectreport3d.moc"
