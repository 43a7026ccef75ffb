#include "loadmatrix/loadmatrixjson.h"
#include "opengltest.h"
#include "projectview/loadmatrixsettings.h"
#include "testfixtures.h"
#include "viewer3d/loadmatrixviewer.h"
#include "viewer3d/loadmatrixviewerui.h"

#include <QLabel>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <memory>

namespace {

const char kChild[] = "--show-3d-tab";

// What the child does: the 3D tab of one load matrix shown, both ways of making its graph,
// until the graph or the notice stands in the page. Prints which and returns 0.
int showTab()
{
    LoadMatrixSettings settings(2);
    LoadMatrixViewer viewer(&settings, 2);
    viewer.setLoadMatrix(QSharedPointer<LoadMatrixJson>::create(TestFixtures::loadMatrix()), 0);
    QStringList shown;
    for (auto start : {LoadMatrixViewerUI::GraphStart::Now, LoadMatrixViewerUI::GraphStart::AfterFirstPaint}) {
        auto page = std::make_unique<LoadMatrixViewerUI>(&viewer, nullptr, start);
        page->resize(800, 500);
        page->show();
        for (int waited = 0; page->preparingNotice() && waited < 20000; waited += 10)
            QTest::qWait(10);
        page->grab();
        QCoreApplication::processEvents();
        shown << (page->graph() ? QStringLiteral("graph") : page->notice() ? QStringLiteral("notice") : QString());
        page.reset();
    }
    std::printf("%s\n", qPrintable(shown.join(QLatin1Char(' '))));
    return 0;
}

} // namespace

// Whether the 3D tab may make its graph is decided before the graph library is asked: on
// a platform that draws no windows (offscreen) the tab shows its notice, also where an X
// display lends that platform an OpenGL context, which the graph library cannot draw with.
// Each case runs in a process of its own, so that a crash is a failed case.
class TestOpenGLCheck : public QObject
{
    Q_OBJECT
private slots:
    void graphOrNotice_data();
    void graphOrNotice();
};

void TestOpenGLCheck::graphOrNotice_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("display");
    QTest::addColumn<QString>("shown");
    QTest::newRow("X display") << "xcb" << true << "graph graph";
    QTest::newRow("offscreen with DISPLAY") << "offscreen" << true << "notice notice";
    QTest::newRow("offscreen without DISPLAY") << "offscreen" << false << "notice notice";
}

void TestOpenGLCheck::graphOrNotice()
{
    QFETCH(QString, platform);
    QFETCH(bool, display);
    QFETCH(QString, shown);
    const QByteArray ownDisplay = qgetenv("DISPLAY");
    if (ownDisplay.isEmpty())
        QSKIP("needs an X display (run under Xvfb)");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", platform);
    if (!display)
        environment.remove("DISPLAY");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChild)});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed(), shown);
}

int main(int argc, char *argv[])
{
    keepOpenGLDriverLoaded();
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kChild) == 0)
        return showTab();
    TestOpenGLCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_openglcheck.moc"
