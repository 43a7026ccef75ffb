/*
 * Checks how numbers are written and read with a decimal comma and without group separators.
 * Tables feed the formatting and parsing functions, and a last test follows the same format into
 * the axis labels of a load matrix. The expected texts are German, so main sets the locale before
 * the application object and the tests exist.
 */
#include "common/numberformat.h"
#include "common/unitformat.h"
#include "loadmatrix/loadmatrixjson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

// Runs in a German system locale.
class TestNumberFormat : public QObject
{
    Q_OBJECT
private slots:
    void fixed_data();
    void fixed();
    void parse_data();
    void parse();
    void axisLabels();
};

void TestNumberFormat::fixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("no group separator") << 1234567.25 << 2 << QStringLiteral("1234567,25");
    QTest::newRow("negative") << -10.5 << 1 << QStringLiteral("-10,5");
    // Rounding to one decimal leaves a negative zero, whose sign must not show.
    QTest::newRow("rounds to zero") << -0.04 << 1 << QStringLiteral("0,0");
    QTest::newRow("negative zero") << -0.0 << 0 << QStringLiteral("0");
    QTest::newRow("small negative, no decimals") << -0.4 << 0 << QStringLiteral("0");
    // Halves round away from zero, so -0.5 becomes -1 and keeps its sign, while -0.4 above becomes
    // a plain 0.
    QTest::newRow("stays negative") << -0.5 << 0 << QStringLiteral("-1");
    // Damaged values: what no drive writes, and what would not fit any label.
    const QString dash = QStringLiteral("\u2013");
    QTest::newRow("not a number") << qQNaN() << 1 << dash;
    QTest::newRow("infinity") << qInf() << 0 << dash;
    QTest::newRow("minus infinity") << -qInf() << 1 << dash;
    QTest::newRow("largest double") << 1.7e308 << 1 << dash;
    QTest::newRow("1e15") << 1e15 << 1 << dash;
    QTest::newRow("minus 1e15") << -1e15 << 0 << dash;
    // The limit itself counts as damaged, so this is the largest whole number still written out.
    QTest::newRow("just below 1e15") << 999999999999999.0 << 0 << QStringLiteral("999999999999999");
}

void TestNumberFormat::fixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(fixedNumber(value, decimals), text);
    // Ties the predicate to the text: a value is damaged exactly when its expected text is the
    // dash.
    QCOMPARE(isDamagedNumber(value), text == missingNumberText());
    // With a unit, a damaged value is the dash alone.
    QCOMPARE(fixedWithUnit(value, decimals, QStringLiteral("Nm")),
             isDamagedNumber(value) ? text : text + QStringLiteral("\u00A0Nm"));
    // Six significant digits, with the decimal comma also in exponent form. The check does not
    // depend on the row.
    QCOMPARE(generalNumber(1234567.891, 6), QStringLiteral("1,23457E+06"));
}

void TestNumberFormat::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal comma") << QStringLiteral("2,5") << true << 2.5;
    QTest::newRow("group separator refused") << QStringLiteral("1.234") << false << 0.0;
    QTest::newRow("group separator with decimals refused") << QStringLiteral("1.234,5") << false << 0.0;
    QTest::newRow("plain thousands") << QStringLiteral("1234") << true << 1234.0;
    QTest::newRow("text") << QStringLiteral("abc") << false << 0.0;
}

void TestNumberFormat::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // Starts as the opposite of the expected flag, so a parseNumber that left it unwritten would
    // fail the comparison.
    bool read = !ok;
    const double number = parseNumber(text, &read);
    QCOMPARE(read, ok);
    // In refused rows the value column is only a filler and is not compared.
    if (ok)
        QCOMPARE(number, value);
}

void TestNumberFormat::axisLabels()
{
    // Bucket labels of the views are written as the inputs read them: no group separator.
    const LoadMatrixJson matrix(QJsonObject{{"n-average", QJsonArray{-2500.0, 0.26, 1500.04}}});
    QCOMPARE(matrix.speedLabels(), QStringList({"-2500,0", "0,3", "1500,0"}));
    // A product beyond any drive's range is a damaged value.
    const LoadMatrixJson huge(QJsonObject{{"t-reference", 1e308}, {"t-average", QJsonArray{-2.5, 0.0, 1e-307}}});
    // Each average is multiplied by the reference: -2.5 * 1e308 overflows to minus infinity and
    // shows the dash, 0.0 stays zero, and 1e-307 * 1e308 gives 10.
    QCOMPARE(huge.torqueLabels(), QStringList({"\u2013", "0,0", "10,0"}));
}

int main(int argc, char **argv)
{
    // Has to come before the application object, which takes up the locale from the environment.
    qputenv("LC_ALL", "de_DE.UTF-8");
    QCoreApplication app(argc, argv);
    TestNumberFormat test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_numberformat.moc"
