/*
 * Checks how the program starts, partly inside this process and partly by running the built
 * program. Inside the process, a parsed CommandLine is given to a Startup, and window, splash and
 * load matrix are examined once its started signal has come. The runs of the built program are
 * those that must end without a window, so they are judged by exit status, printed text and
 * written files. Cases that need files create them in a temporary folder of their own.
 */
#include "app/mainwindow.h"
#include "app/startup.h"
#include "loadmatrix/loadmatrixjson.h"
#include "project/kelvane.h"
#include "scriptedprompt.h"
#include "testfixtures.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this once before the first case. Unset, the application name would be that of
    // the test's executable.
    void initTestCase() { QApplication::setApplicationName("Kelvane"); }
    void splashThenWindow();
    void commandLineFiles_data();
    void commandLineFiles();
    void processExitsWithoutWindow_data();
    void processExitsWithoutWindow();
    void packageModeBesideQtOptions_data();
    void packageModeBesideQtOptions();
};

namespace {

// Returns false if started has not come within ten times the splash time.
bool runStartup(Startup &startup)
{
    // The spy is connected before begin() and wait() counts only signals that arrive while it
    // waits, so started has to come from the event loop, not from inside begin().
    QSignalSpy started(&startup, &Startup::started);
    startup.begin();
    return started.wait(Startup::kSplashMilliseconds * 10);
}

} // namespace

void TestStartup::splashThenWindow()
{
    CommandLine cl;
    QVERIFY(cl.parse({"Kelvane"}));
    Startup startup(cl);
    // Written out instead of calling runStartup(), because the state between begin() and the
    // signal is checked too.
    QSignalSpy started(&startup, &Startup::started);
    startup.begin();
    QVERIFY(startup.splash()->isVisible());
    QCOMPARE(startup.splash()->message(), QString("Kelvane V 1.1"));
    QVERIFY(!startup.mainWindow()->isVisible());
    QVERIFY(started.wait(Startup::kSplashMilliseconds * 10));
    QVERIFY(!startup.splash()->isVisible());
    QVERIFY(startup.mainWindow()->isVisible());
    // With only the program name on the command line, no load matrix is placed and the title ends
    // after the dash and its blank.
    QVERIFY(!startup.controller()->hasLoadMatrix());
    QCOMPARE(startup.mainWindow()->windowTitle(), QString("Kelvane - "));
}

void TestStartup::commandLineFiles_data()
{
    // The args are given without a folder; the test adds it. The column placed tells whether the
    // first slot holds a load matrix afterwards, titleDialogs how often the user is asked for a
    // title.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<int>("titleDialogs");
    QTest::newRow("file") << QStringList{"-f", "axis.json"} << true << 1;
    QTest::newRow("long option") << QStringList{"--file", "axis.json"} << true << 1;
    // The same axis.json that is placed in the rows above is not placed when a project is named as
    // well, and no title is asked for.
    QTest::newRow("file and project") << QStringList{"-f", "axis.json", "-p", "p.kvn"} << false << 0;
    QTest::newRow("missing project") << QStringList{"-p", "missing.kvn"} << false << 0;
    QTest::newRow("missing file") << QStringList{"-f", "missing.json"} << false << 0;
}

void TestStartup::commandLineFiles()
{
    QFETCH(QStringList, args);
    QFETCH(bool, placed);
    QFETCH(int, titleDialogs);
    QTemporaryDir dir;
    QVERIFY(TestFixtures::writeJson(dir.filePath("axis.json"), TestFixtures::loadMatrix()));
    QVERIFY(TestFixtures::writeBytes(dir.filePath("p.kvn"), "not a project"));
    QStringList full{"Kelvane"};
    // Options stay as they are and everything else becomes a path in the temporary folder: "-f",
    // "missing.json" turns into "-f" and a full path at which nothing exists.
    for (const QString &a : args)
        full << (a.startsWith('-') ? a : dir.filePath(a));

    // The prompt must stand ready with its answer before the start-up runs, as the title is asked
    // for during it. One answer is enough, since no row expects more than one dialog.
    ScriptedPrompt prompt;
    prompt.titles.enqueue({true, "Axis 1", ""});
    CommandLine cl;
    QVERIFY(cl.parse(full));
    Startup startup(cl);
    QVERIFY(runStartup(startup));
    QCOMPARE(prompt.titleRequests.size(), titleDialogs);
    QCOMPARE(!startup.controller()->loadMatrix(0).isNull(), placed);
    // Holds for the rows with a missing or unreadable file too: the program starts with its window
    // and shows no message.
    QVERIFY(prompt.messages.isEmpty());
    if (placed) {
        // The command line held the full path, but the dialog and the matrix carry the bare file
        // name.
        QCOMPARE(prompt.titleRequests.first().windowTitle, QString("axis.json"));
        QCOMPARE(startup.controller()->loadMatrix(0)->fileName(), QString("axis.json"));
    }
}

void TestStartup::processExitsWithoutWindow_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("output");
    // Text that must not appear in the output; empty if the row has no such text.
    QTest::addColumn<QString>("absent");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "offscreen" << "bogus" << "";
    QTest::newRow("option without value") << QStringList{"-f"} << "offscreen" << "Missing value after '-f'" << "";
    // Qt takes its own options before ours are read: only the unknown one is reported.
    QTest::newRow("Qt's options are Qt's") << QStringList{"-style", "fusion", "--bogus"} << "offscreen" << "bogus"
                                           << "style";
    // The package mode needs no window system: a platform that does not exist would abort
    // any program that created a window.
    QTest::newRow("unreadable package configuration")
        << QStringList{"--create-setup-package", "/nonexistent/kelvane.cfg"} << "no-such-platform"
        << "Failed to create setup package from:" << "no-such-platform";
}

void TestStartup::processExitsWithoutWindow()
{
    QFETCH(QStringList, args);
    QFETCH(QString, platform);
    QFETCH(QString, output);
    QFETCH(QString, absent);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Replaces the value inherited from the environment of the test, so each row decides which
    // platform the child asks for.
    env.insert("QT_QPA_PLATFORM", platform);
    process.setProcessEnvironment(env);
    process.start(KELVANE_PROGRAM, args);
    QVERIFY(process.waitForFinished(60000));
    // Checked before the exit code, which means something only after a normal exit; an abort
    // inside Qt would end up here.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    // Both streams are joined, so the checks do not depend on which of them a text is printed to.
    const QString printed = QString::fromLocal8Bit(process.readAllStandardError() + process.readAllStandardOutput());
    QVERIFY2(printed.contains(output), qPrintable(printed));
    // Each string contains the empty string, so the check has to be skipped when absent is empty.
    // In the last row it looks for the platform's name, which Qt prints when it cannot load that
    // platform.
    if (!absent.isEmpty())
        QVERIFY2(!printed.contains(absent), qPrintable(printed));
}

// The package mode is found also behind or between Qt's own options: the package is
// written and the process ends without a window.
void TestStartup::packageModeBesideQtOptions_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("alone") << QStringList() << QStringList();
    QTest::newRow("Qt option before") << QStringList{"-style", "fusion"} << QStringList();
    QTest::newRow("Qt option after") << QStringList() << QStringList{"-style", "fusion"};
    // Covers both forms of Qt option: -platform takes a value, -reverse stands alone.
    QTest::newRow("Qt options around") << QStringList{"-platform", "offscreen"} << QStringList{"-reverse"};
}

void TestStartup::packageModeBesideQtOptions()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QTemporaryDir dir;
    QVERIFY(TestFixtures::writeBytes(dir.filePath("setup.exe"), QByteArray(100, 's')));
    QVERIFY(QDir(dir.path()).mkdir("out"));
    const QString config = dir.filePath("cfg.txt");
    // The configuration is plain text with one key=value per line, and both paths are absolute, so
    // the child's working directory does not matter.
    QVERIFY(TestFixtures::writeBytes(config, ("setupFile=" + dir.filePath("setup.exe") + "\noutputDir="
                                               + dir.filePath("out") + "\nversion=V 1.4\n")
                                                  .toUtf8()));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(KELVANE_PROGRAM, before + QStringList{"--create-setup-package", config} + after);
    // The result is kept so that a program still running, with its window open, is killed before
    // QVERIFY2 leaves the function.
    const bool ended = process.waitForFinished(30000);
    if (!ended)
        process.kill();
    QVERIFY2(ended, "the program opened its window");
    const QString printed = QString::fromLocal8Bit(process.readAllStandardError() + process.readAllStandardOutput());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, qPrintable(printed));
    QVERIFY(QFileInfo(dir.filePath("out/setup.dat")).isFile());
    QVERIFY(QFileInfo(dir.filePath("out/latest.dat")).isFile());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
