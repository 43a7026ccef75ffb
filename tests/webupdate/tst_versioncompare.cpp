/*
 * Checks that version texts such as "V 2.0 SP3" are accepted or refused by their exact spelling,
 * brought to one fixed form, and ranked against each other. Both tests are table driven: the rows
 * of a function ending in _data feed the test of the same name. An empty expected text, or
 * canCompare set to false, stands for a version that must be refused.
 */
#include "logcapture.h"
#include "webupdate/versioncompare.h"

#include <QtTest>

class TestVersionCompare : public QObject
{
    Q_OBJECT

private slots:
    void normalized_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");
        QTest::newRow("release") << "V 1.1" << "V 1.1-S000";
        QTest::newRow("service pack") << "V 2.0 SP3" << "V 2.0-S003";
        QTest::newRow("alpha") << "V 2.0 Alpha 12" << "V 2.0-A012";
        QTest::newRow("beta") << "V 2.0 Beta 1" << "V 2.0-B001";
        // Three digits are the least width, not the limit: 3 becomes 003, while 1234 keeps its
        // four digits.
        QTest::newRow("four digits") << "V 2.0 SP1234" << "V 2.0-S1234";
        QTest::newRow("leading zeros") << "V 2.0 Beta 007" << "V 2.0-B007";
        QTest::newRow("three parts") << "V 2.0.1" << "";
        QTest::newRow("no V") << "2.0" << "";
        QTest::newRow("blank in SP") << "V 2.0 SP 3" << "";
        QTest::newRow("no blank after V") << "V2.0" << "";
        QTest::newRow("trailing blank") << "V 2.0 " << "";
        QTest::newRow("lower case") << "V 2.0 beta 1" << "";
        QTest::newRow("empty") << "" << "";
        // Digits in Unicode, but not ASCII ones; a check that takes the digits of any script would
        // accept this version.
        QTest::newRow("arabic digits") << QString::fromUtf8("V \u0661.\u0662") << "";
    }
    void normalized()
    {
        QFETCH(QString, version);
        QFETCH(QString, expected);
        QCOMPARE(VersionCompare::normalized(version), expected);
        // A refusal has to show both ways: as an empty normalized text and as false from
        // isSupportedVersion().
        QCOMPARE(VersionCompare::isSupportedVersion(version), !expected.isEmpty());
    }

    void isNewer_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("available");
        QTest::addColumn<bool>("canCompare");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same") << "V 1.1" << "V 1.1" << true << false;
        QTest::newRow("service pack") << "V 1.1" << "V 1.1 SP1" << true << true;
        QTest::newRow("beta of same") << "V 1.1" << "V 1.1 Beta 2" << true << false;
        QTest::newRow("release after beta") << "V 1.1 Beta 2" << "V 1.1" << true << true;
        QTest::newRow("beta after alpha") << "V 1.1 Alpha 9" << "V 1.1 Beta 1" << true << true;
        QTest::newRow("alpha before beta") << "V 1.1 Beta 1" << "V 1.1 Alpha 9" << true << false;
        QTest::newRow("next beta") << "V 1.1 Beta 2" << "V 1.1 Beta 10" << true << true;
        QTest::newRow("minor") << "V 1.1 SP4" << "V 1.2" << true << true;
        // As text "1.10" sorts before "1.9", so this row passes only if the parts are compared as
        // numbers.
        QTest::newRow("minor as number") << "V 1.9" << "V 1.10" << true << true;
        QTest::newRow("major") << "V 1.9" << "V 2.0 Alpha 1" << true << true;
        QTest::newRow("older") << "V 2.0" << "V 1.9 SP9" << true << false;
        QTest::newRow("older service pack") << "V 1.1 SP2" << "V 1.1 SP1" << true << false;
        // When either side is refused, canCompare() is false and isNewer() has to be false as
        // well.
        QTest::newRow("without V") << "V 1.1" << "1.2" << false << false;
        QTest::newRow("current unsupported") << "V 1.1.3" << "V 1.2" << false << false;
        QTest::newRow("empty available") << "V 1.1" << "" << false << false;
    }
    void isNewer()
    {
        QFETCH(QString, current);
        QFETCH(QString, available);
        QFETCH(bool, canCompare);
        QFETCH(bool, newer);
        LogCapture log;
        VersionCompare compare;
        compare.setCurrentVersion(current);
        compare.setAvailableVersion(available);
        QCOMPARE(compare.currentVersion(), current);
        QCOMPARE(compare.availableVersion(), available);
        QCOMPARE(compare.canCompare(), canCompare);
        QCOMPARE(compare.isNewer(), newer);
        // Unsupported versions are an expected case here, so not even the last three rows may log
        // a parse failure.
        QVERIFY(!log.contains("Failed to parse version:"));
    }
};

QTEST_GUILESS_MAIN(TestVersionCompare)
#include "tst_versioncompare.moc"
