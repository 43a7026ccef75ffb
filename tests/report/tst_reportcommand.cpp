/*
 * Starts the real program with --report as a child process and checks exit code, standard error
 * and the files left behind. The project files are written once in initTestCase() and shared by
 * the data rows, so each run has to leave the folder's files as it found them. For that reason a
 * PDF that was written is checked and then removed before the listings are compared.
 */
#include "fleetfixture.h"
#include "pdfsupport.h"
#include "testfixtures.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Kelvane --report PROJECT.kvn OUT.pdf: the report without a window, its status and its
// messages.
class TestReportCommand : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void statusAndMessage_data();
    void statusAndMessage();

private:
    QTemporaryDir m_dir;
};

void TestReportCommand::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(PdfSupport::available(), "pdftotext, pdfinfo and pdfimages (poppler-utils) are needed");
    QVERIFY(TestFixtures::saveProjectAs(m_dir.filePath("fleet.kvn"),
                                        FleetFixture::project(FleetFixture::machines({100, 110, 90}))));
    // The length is given because the data begins with a NUL byte, at which a plain C string would
    // end: 4 bytes and 12 characters make 16.
    QVERIFY(TestFixtures::writeBytes(m_dir.filePath("damaged.kvn"), QByteArray("\x00\x00\x01\x00not a stream", 16)));
}

void TestReportCommand::statusAndMessage_data()
{
    QTest::addColumn<QStringList>("files");  // after --report, relative to the test folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");  // part of standard error; empty for none
    QTest::addColumn<bool>("written");
    QTest::newRow("report") << QStringList{"fleet.kvn", "fleet.pdf"} << 0 << "" << true;
    QTest::newRow("damaged project") << QStringList{"damaged.kvn", "damaged.pdf"} << 1
                                     << "ist keine gültige Projektdatei (*.kvn)." << false;
    QTest::newRow("no such project") << QStringList{"gone.kvn", "gone.pdf"} << 1 << "wurde nicht gefunden." << false;
    // The project is sound here and only the target folder does not exist, so the message concerns
    // the PDF and not the project.
    QTest::newRow("folder of the PDF gone") << QStringList{"fleet.kvn", "missing/fleet.pdf"} << 1
                                            << "Der Bericht konnte nicht in die Datei" << false;
    QTest::newRow("no PDF named") << QStringList{"fleet.kvn"} << 1 << "--report needs a project file" << false;
    QTest::newRow("three files") << QStringList{"fleet.kvn", "a.pdf", "b.pdf"} << 1 << "--report needs" << false;
}

void TestReportCommand::statusAndMessage()
{
    QFETCH(QStringList, files);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, written);
    // Taken before the program runs; in rows that expect no PDF, the comparison at the end shows
    // that no new file was left in the folder.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    QStringList arguments{"--report"};
    for (const QString &file : files)
        arguments << m_dir.filePath(file);
    QProcess process;
    process.start(KELVANE_PROGRAM, arguments);
    // Also false when the program could not be started.
    QVERIFY(process.waitForFinished(120000));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == status, qPrintable(errors));
    if (!message.isEmpty())
        QVERIFY2(errors.contains(message), qPrintable(errors));
    // The platform has no OpenGL: the 3D view is left out with a note in the report.
    if (written) {
        // Rows with written set name exactly two files, so index 1 is the PDF.
        const QString pdf = m_dir.filePath(files.at(1));
        QVERIFY(PdfSupport::pages(pdf) > 0);
        QVERIFY(PdfSupport::text(pdf).contains("Die 3D-Ansicht fehlt in diesem Bericht"));
        QFile::remove(pdf);
    }
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
}

QTEST_MAIN(TestReportCommand)
#include "tst_reportcommand.moc"
