// F1 in each tab and dialog of the program, started as the program starts, opens its page of
// the German help in a stand-in viewer that records the commands it receives. Runs under
// Xvfb, so the 3D graph is a window of its own as in the program.
#include "app/commandline.h"
#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "help/helpabout.h"
#include "help/helpaboutui.h"
#include "help/onlinehelp.h"
#include "project/kelvane.h"
#include "projectview/loadmatrixsettingsui.h"
#include "projectview/vantorinformation.h"
#include "opengltest.h"
#include "scriptedprompt.h"
#include "systemranges/lmlimitsettings.h"
#include "systemranges/lmlimitsettingsui.h"
#include "viewer3d/loadmatrixviewerui.h"
#include "webupdate/internetproxydialog.h"

#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtDataVisualization/Q3DBars>
#include <QtTest>
#include <memory>

namespace {

// A file that cannot be opened reads as empty, so polling input.txt before the viewer has created
// it counts zero lines instead of failing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The tests share one running program, one viewer script and one input.txt. They therefore depend
// on initTestCase() having finished, and each test selects the tab it needs because the previous
// one may have left another current.
class TestF1Pages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabs_data();
    void tabs();
    void graphWindow();
    void dialogs_data();
    void dialogs();

private:
    // Presses F1 on `receiver` and returns the page file the viewer was sent.
    QString pageAfterF1(QObject *receiver);

    // Holds the help files, the viewer script and its input.txt. Being declared before m_startup,
    // it is destroyed after it.
    QTemporaryDir m_folder;
    std::unique_ptr<Startup> m_startup;
    // Both pointers are obtained from m_startup and are not deleted here; they are not to be used
    // once cleanupTestCase() has reset it.
    MainWindow *m_window = nullptr;
    KelvaneUI *m_ui = nullptr;
    // F1 presses so far in the whole run. It is never reset between tests, because input.txt keeps
    // growing too.
    int m_commands = 0;
};

void TestF1Pages::initTestCase()
{
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    // Stored before Startup is created, so the language is already set when the start-up runs. The
    // temporary QSettings writes the value out when it is destroyed at the end of the statement.
    QSettings(QStringLiteral("Norvik"), QStringLiteral("Kelvane")).setValue(QStringLiteral("language"), QStringLiteral("de_DE"));
    for (const char *name : {"KVNExt1.qhc", "KVNExt1.qch"})
        QVERIFY(QFile::copy(QStringLiteral(KELVANE_HELP_DIR "/") + QLatin1String(name), m_folder.filePath(QLatin1String(name))));
    QFile viewer(m_folder.filePath(QStringLiteral("VantorHelp")));
    QVERIFY(viewer.open(QIODevice::WriteOnly));
    // Appending keeps the earlier lines if the viewer is started again, which the running count
    // relies on. With exec, cat takes over the shell's process, so the process that was started is
    // the one reading the commands.
    viewer.write("#!/bin/sh\nexec cat >> \"$(dirname \"$0\")/input.txt\"\n");
    viewer.close();
    viewer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The start-up installs the process's online help as the F1 filter.
    OnlineHelp::instance()->setHelpFolder(m_folder.path());
    CommandLine commandLine;
    QVERIFY(commandLine.parse({QStringLiteral("Kelvane")}));
    m_startup = std::make_unique<Startup>(commandLine);
    QSignalSpy started(m_startup.get(), &Startup::started);
    m_startup->begin();
    // wait() notices only signals emitted while it is waiting, so started has to arrive from the
    // event loop after begin() has returned.
    QVERIFY(started.wait(10000));
    m_window = m_startup->mainWindow();
    m_ui = m_startup->ui();
    ScriptedPrompt prompt;
    m_startup->controller()->openSampleProject(QStringLiteral(":/ressources/Samples/de/Sample fleet comparison.kvn"));
    // A failure here stops the run during set-up, before any test works with an unsuitable
    // project.
    QVERIFY(m_startup->controller()->hasSecondLoadMatrix());
    m_window->activateWindow();
    // QApplication::focusWidget(), which tabs() compares against, needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestF1Pages::cleanupTestCase()
{
    OnlineHelp::instance()->closeViewer();
    m_startup.reset();
}

// Matches a key press to its command by counting: the nth press waits for the nth line in
// input.txt and reads the last one. The receiver must be a QWindow or a QWidget. After five
// seconds without the line the result is empty, so the caller's comparison fails.
QString TestF1Pages::pageAfterF1(QObject *receiver)
{
    // A key sent to a window is passed on by Qt to the focus widget, while one sent to a widget
    // goes straight to it.
    if (auto *window = qobject_cast<QWindow *>(receiver))
        QTest::keyClick(window, Qt::Key_F1);
    else
        QTest::keyClick(qobject_cast<QWidget *>(receiver), Qt::Key_F1);
    ++m_commands;
    const QString input = m_folder.filePath(QStringLiteral("input.txt"));
    // Counting newlines rather than bytes means a half-written command is not taken for a complete
    // one.
    if (!QTest::qWaitFor([&] { return readAll(input).count('\n') >= m_commands; }, 5000))
        return QString();
    // Without trimming, the final newline would make split() return an empty last entry.
    const QList<QByteArray> lines = readAll(input).trimmed().split('\n');
    // Keeps what follows the last slash and drops the one character after the file name:
    // "proxy.html" plus a closing character becomes "proxy.html".
    return QString::fromUtf8(lines.last()).section(QLatin1Char('/'), -1).chopped(1);
}

void TestF1Pages::tabs_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("page");
    // The cast to int makes the value match the column type, which QFETCH in tabs() must name as
    // well.
    QTest::newRow("Projekt") << int(KelvaneUI::ProjectTab) << QStringLiteral("project.html");
    QTest::newRow("3D-Last-Matrix") << int(KelvaneUI::ViewerTab) << QStringLiteral("viewer3d.html");
    QTest::newRow("Systembereiche") << int(KelvaneUI::LimitsTab) << QStringLiteral("systemranges.html");
    QTest::newRow("Vergleich") << int(KelvaneUI::ComparisonTab) << QStringLiteral("comparison.html");
}

void TestF1Pages::tabs()
{
    QFETCH(int, tab);
    QFETCH(QString, page);
    QTabWidget *tabs = m_ui->tabWidget();
    tabs->setCurrentIndex(tab);
    QVERIFY(tabs->isTabEnabled(tab));
    // The focused widget of the page, or the tab bar when the page has none that takes focus.
    QWidget *focus = tabs->currentWidget()->nextInFocusChain();
    // The focus chain is a ring, so for a page without child widgets the next entry lies outside
    // it.
    if (!tabs->currentWidget()->isAncestorOf(focus))
        focus = tabs;
    QCOMPARE(pageAfterF1(focus), page);
    // Pressed on the window's half of the main window, the focus widget decides.
    focus->setFocus();
    // A disabled widget does not take the focus and one with a focus proxy hands it on; the window
    // would then send the key elsewhere, so the second press is left out.
    if (QApplication::focusWidget() == focus)
        QCOMPARE(pageAfterF1(m_window->windowHandle()), page);
}

void TestF1Pages::graphWindow()
{
    auto *viewer = qobject_cast<LoadMatrixViewerUI *>(m_ui->page(KelvaneUI::ViewerTab));
    QVERIFY(viewer);
    // Skipping comes before any key press, so m_commands stays in step with input.txt.
    if (!viewer->graph())
        QSKIP("no OpenGL context in this session, the 3D graph is not shown");
    m_ui->tabWidget()->setCurrentIndex(KelvaneUI::ViewerTab);
    QCOMPARE(pageAfterF1(viewer->graph()), QStringLiteral("viewer3d.html"));
    // On the project tab the graph window still names its own page first.
    m_ui->tabWidget()->setCurrentIndex(KelvaneUI::ProjectTab);
    QCOMPARE(pageAfterF1(viewer->graph()), QStringLiteral("viewer3d.html"));
}

void TestF1Pages::dialogs_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("page");
    QTest::newRow("load matrix settings") << QStringLiteral("settings") << QStringLiteral("loadmatrix.html");
    QTest::newRow("information view") << QStringLiteral("information") << QStringLiteral("information.html");
    QTest::newRow("set range") << QStringLiteral("range") << QStringLiteral("rangesettings.html");
    QTest::newRow("proxy settings") << QStringLiteral("proxy") << QStringLiteral("proxy.html");
    QTest::newRow("about box") << QStringLiteral("about") << QStringLiteral("about.html");
}

void TestF1Pages::dialogs()
{
    QFETCH(QString, dialog);
    QFETCH(QString, page);
    // The unique_ptr deletes the dialog even when a failed check returns early. Deleting it also
    // removes it from its parent m_window, so it is not deleted twice.
    std::unique_ptr<QWidget> window;
    LmLimitSettings settings;
    if (dialog == QLatin1String("settings")) {
        window = std::make_unique<LoadMatrixSettingsUI>(false, m_window);
    } else if (dialog == QLatin1String("information")) {
        // This view is a panel on the project tab, not a window of its own, so the row is checked
        // here and returns before the show() below.
        const QList<VantorInformation *> panels = m_ui->page(KelvaneUI::ProjectTab)->findChildren<VantorInformation *>();
        QVERIFY(!panels.isEmpty());
        m_ui->tabWidget()->setCurrentIndex(KelvaneUI::ProjectTab);
        QCOMPARE(pageAfterF1(panels.first()), page);
        return;
    } else if (dialog == QLatin1String("range")) {
        window = std::make_unique<LmLimitSettingsUI>(&settings, m_window);
    } else if (dialog == QLatin1String("proxy")) {
        window = std::make_unique<InternetProxyDialog>(m_window);
    } else {
        window = std::make_unique<helpaboutUI>(m_window, helpabout(QStringLiteral("u"), QStringLiteral("c")));
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Whatever inside the dialog has the focus, or the dialog itself.
    QWidget *inside = window->nextInFocusChain();
    // A dialog without children is its own next entry, and isAncestorOf() is false for the widget
    // itself, so the key goes to the dialog.
    QCOMPARE(pageAfterF1(window->isAncestorOf(inside) ? inside : window.get()), page);
}

KELVANE_OPENGL_TEST_MAIN(TestF1Pages)
#include "tst_f1pages.moc"
