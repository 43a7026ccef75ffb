/*
 * Checks CommandLine with tables of arguments and expected results: single options, the questions
 * about which files exist, and the summary and sizing modes. Each data function fills the table
 * for the test function of the same name, which Qt Test runs once per row. The lists given to
 * parse() start with a program name, as in a real argument list, and the row's arguments follow
 * it.
 */
#include "app/commandline.h"
#include "testfixtures.h"

#include <QTemporaryDir>
#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void options_data();
    void options();
    void predicates_data();
    void predicates();
    void summary_data();
    void summary();
};

void TestCommandLine::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("config");
    // The values of a row must follow the columns in order and type. String literals streamed into
    // a row are stored as QString and so fit the QString columns.
    QTest::newRow("none") << QStringList() << true << "" << "" << "";
    QTest::newRow("-f") << QStringList{"-f", "a.json"} << true << "a.json" << "" << "";
    QTest::newRow("--file=") << QStringList{"--file=dir/a.P01"} << true << "dir/a.P01" << "" << "";
    QTest::newRow("-p") << QStringList{"-p", "x.kvn"} << true << "" << "x.kvn" << "";
    QTest::newRow("--project") << QStringList{"--project", "x.kvn"} << true << "" << "x.kvn" << "";
    QTest::newRow("setup") << QStringList{"--create-setup-package", "c.txt"} << true << "" << "" << "c.txt";
    QTest::newRow("unknown") << QStringList{"--bogus"} << false << "" << "" << "";
    QTest::newRow("no value") << QStringList{"-f"} << false << "" << "" << "";
    // Expected to fail just like the unknown option above.
    QTest::newRow("help is not an option") << QStringList{"--help"} << false << "" << "" << "";
}

void TestCommandLine::options()
{
    QFETCH(QStringList, args);
    QFETCH(bool, ok);
    QFETCH(QString, file);
    QFETCH(QString, project);
    QFETCH(QString, config);
    CommandLine cl;
    QCOMPARE(cl.parse(QStringList{"Kelvane"} + args), ok);
    if (!ok) {
        // A refused command line has to explain itself. The getters are not checked in that case,
        // so the empty strings in the failing rows are only placeholders.
        QVERIFY(!cl.errorText().isEmpty());
        return;
    }
    QCOMPARE(cl.filePath(), file);
    QCOMPARE(cl.projectPath(), project);
    QCOMPARE(cl.setupConfigPath(), config);
    // The mode follows from the path: "c.txt" in the setup row expects true, the empty path of the
    // other accepted rows false.
    QCOMPARE(cl.isSetupPackageMode(), !config.isEmpty());
}

void TestCommandLine::predicates_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("project");
    QTest::addColumn<bool>("fileOnly");
    QTest::addColumn<bool>("projectOnly");
    QTest::addColumn<bool>("both");
    QTest::newRow("existing file") << "m.json" << "" << true << false << false;
    QTest::newRow("missing file") << "missing.json" << "" << false << false << false;
    QTest::newRow("existing project") << "" << "p.kvn" << false << true << false;
    QTest::newRow("missing project") << "" << "missing.kvn" << false << false << false;
    QTest::newRow("both existing") << "m.json" << "p.kvn" << false << false << true;
    // All three are false here: m.json exists, but since a project was named as well, the file
    // does not count as given alone.
    QTest::newRow("both, project missing") << "m.json" << "missing.kvn" << false << false << false;
}

void TestCommandLine::predicates()
{
    QFETCH(QString, file);
    QFETCH(QString, project);
    QFETCH(bool, fileOnly);
    QFETCH(bool, projectOnly);
    QFETCH(bool, both);
    QTemporaryDir dir;
    // A new directory for each row, holding just these two files, so the "missing" names cannot
    // exist. The project contains only "x", so a true result cannot depend on valid project
    // contents.
    QVERIFY(TestFixtures::writeBytes(dir.filePath("m.json"), "{}"));
    QVERIFY(TestFixtures::writeBytes(dir.filePath("p.kvn"), "x"));
    QStringList args{"Kelvane"};
    // An empty name leaves the option out altogether; dir.filePath("") would name the directory
    // itself.
    if (!file.isEmpty())
        args << "-f" << dir.filePath(file);
    if (!project.isEmpty())
        args << "-p" << dir.filePath(project);
    CommandLine cl;
    QVERIFY(cl.parse(args));
    QCOMPARE(cl.hasLoadMatrixFileOnly(), fileOnly);
    QCOMPARE(cl.hasProjectFileOnly(), projectOnly);
    QCOMPARE(cl.hasBothFiles(), both);
}

void TestCommandLine::summary_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("summary");
    QTest::addColumn<bool>("sizing");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("files") << QStringList{"--summary", "a.kvn", "b/c.json"} << true << false
                           << QStringList{"a.kvn", "b/c.json"};
    QTest::newRow("files first") << QStringList{"a.kvn", "--summary"} << true << false << QStringList{"a.kvn"};
    QTest::newRow("no file") << QStringList{"--summary"} << true << false << QStringList();
    // Files without a mode option are accepted by parse(), but they turn up in neither mode.
    QTest::newRow("files without the option") << QStringList{"a.kvn"} << false << false << QStringList();
    QTest::newRow("sizing") << QStringList{"--sizing", "a.kvn", "b/c.json"} << false << true
                            << QStringList{"a.kvn", "b/c.json"};
    QTest::newRow("sizing, files first") << QStringList{"a.kvn", "--sizing"} << false << true << QStringList{"a.kvn"};
}

void TestCommandLine::summary()
{
    QFETCH(QStringList, args);
    QFETCH(bool, summary);
    QFETCH(bool, sizing);
    QFETCH(QStringList, paths);
    CommandLine cl;
    QVERIFY(cl.parse(QStringList{"Kelvane"} + args));
    QCOMPARE(cl.isSummaryMode(), summary);
    QCOMPARE(cl.isSizingMode(), sizing);
    // Rows without the summary mode compare the sizing paths. This includes the row with neither
    // mode, where that list must be empty.
    QCOMPARE(summary ? cl.summaryPaths() : cl.sizingPaths(), paths);
    QVERIFY(!cl.isSetupPackageMode());
    // Both at once is refused.
    CommandLine both;
    // The row's own arguments may repeat one of the two options; the pair must be refused all the
    // same.
    QVERIFY(!both.parse(QStringList{"Kelvane", "--summary", "--sizing"} + args));
    QVERIFY(!both.errorText().isEmpty());
}

// Runs with a QCoreApplication only, so no display is needed; a test that creates widgets could
// not run here.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
