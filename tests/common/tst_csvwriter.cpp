/*
 * Table-driven checks of how CsvWriter writes texts and numbers: each _data method supplies the
 * rows that the test of the same name runs through. Texts are quoted only where needed, and
 * numbers use a decimal point without grouping.
 */
#include "common/csvwriter.h"

#include <QtTest>
#include <cmath>
#include <limits>

class TestCsvWriter : public QObject
{
    Q_OBJECT
private slots:
    void field_data();
    void field();
    void number_data();
    void number();
};

void TestCsvWriter::field_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "Achse 1" << "Achse 1";
    QTest::newRow("comma") << "a,b" << "\"a,b\"";
    // A quote inside the text is doubled and the whole field is then quoted.
    QTest::newRow("quotes") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("line break") << "one\ntwo" << "\"one\ntwo\"";
    QTest::newRow("leading blank") << " x" << "\" x\"";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("umlauts") << "Größe" << "Größe";
}

void TestCsvWriter::field()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(CsvWriter::field(text), written);
    // The second field shows the separator outside the quotes: "a,b" and z become "a,b",z and a
    // line feed.
    QCOMPARE(CsvWriter::line({text, "z"}), written + ",z\n");
}

void TestCsvWriter::number_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("written");
    QTest::newRow("decimals") << 1234.5678 << 3 << "1234.568";
    QTest::newRow("no group separator") << 1234567.0 << 0 << "1234567";
    QTest::newRow("negative") << -2.5 << 1 << "-2.5";
    // Rounding -0.0001 to three decimals leaves a negative zero, whose sign must not be written.
    QTest::newRow("rounds to zero") << -0.0001 << 3 << "0.000";
    // A value that is not finite becomes an empty field, not a word such as "nan".
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 3 << "";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 3 << "";
}

void TestCsvWriter::number()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, written);
    QCOMPARE(CsvWriter::number(value, decimals), written);
}

QTEST_GUILESS_MAIN(TestCsvWriter)
#include "tst_csvwriter.moc"
