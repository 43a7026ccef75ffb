/*
 * Checks how a stored slot count becomes the number of slots, with 4 taken for a missing,
 * out-of-range or non-numeric value. The binary has two roles: normally it runs the test, and with
 * --child it writes the setting, builds two controllers and prints two numbers. The test side
 * splits that output at the blank, so the print format and the parsing must change together.
 */
#include "logcapture.h"
#include "project/kelvane.h"
#include "projectview/loadbar.h"
#include "projectview/loadmatrixsettings.h"

#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QtTest>
#include <cstdio>

// The slot count is read once per process, so every case runs in a child process of this
// test with the stored setting given on its command line.
class TestSlotCount : public QObject
{
    Q_OBJECT
private slots:
    void storedValue_data();
    void storedValue();
};

void TestSlotCount::storedValue_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<int>("warnings");
    QTest::newRow("absent") << QString() << 4 << 0;
    QTest::newRow("0") << "0" << 4 << 1;
    QTest::newRow("11") << "11" << 4 << 1;
    QTest::newRow("abc") << "abc" << 4 << 1;
    QTest::newRow("1") << "1" << 1 << 0;
    QTest::newRow("6") << "6" << 6 << 0;
    QTest::newRow("10") << "10" << 10 << 0;
}

void TestSlotCount::storedValue()
{
    QFETCH(QString, stored);
    QFETCH(int, slotCount);
    QFETCH(int, warnings);
    QProcess child;
    // An argument cannot carry a null string, so "-" stands for no stored value.
    child.start(QCoreApplication::applicationFilePath(), {"--child", stored.isNull() ? "-" : stored});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> answer = child.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(answer.size(), 2);
    QCOMPARE(answer.at(0).toInt(), slotCount);
    QCOMPARE(answer.at(1).toInt(), warnings);
}

// Child: store the setting, create two controllers, print "<slots> <warnings>".
static int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString stored = QString::fromLocal8Bit(argv[2]);
    {
        // The inner scope ends the settings object, and so writes the value out, before a
        // controller is built.
        QSettings settings("Norvik", "Kelvane");
        settings.remove("loadMatrixCount");
        if (stored != "-")
            settings.setValue("loadMatrixCount", stored);
    }
    LogCapture log;
    Kelvane first;
    Kelvane second;
    first.initialize();
    second.initialize();
    // The log spans both controllers, so the single warning expected for "0" shows that the second
    // adds none.
    std::printf("%zu %d\n", first.loadMatrixSettings()->slotCount(), log.count("invalid registry value"));
    return second.loadBar()->slotCount() == first.loadMatrixSettings()->slotCount() ? 0 : 1;
}

int main(int argc, char **argv)
{
    // Tested before the application object below is created, because runChild creates its own and
    // a process may hold only one.
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestSlotCount test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_slotcount.moc"
